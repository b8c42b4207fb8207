/*
 * Puts a thin layer between SQLite and its default file layer, so that tests can see how a store
 * copes with a disk that fails. Opening a file creates a wrapper with the real file directly
 * behind it in the same memory, and each call on the wrapper is passed on to the real one. Opens,
 * writes, truncations and syncs first look at the code armed in the owning object and return it
 * instead of touching the real file. The object has to outlive the connections that use it.
 */
#pragma once
// A SQLite file layer over the default one that fails on demand: opening a
// file, or writing, truncating and syncing one, returns the armed error code.
// Registered under Name while the object lives.

#include <sqlite3.h>

#include <cstring>

namespace StoreTests {

class FaultyFileLayer {
public:
    static constexpr const char* Name = "cw-faulty";

    FaultyFileLayer() : _real(sqlite3_vfs_find(nullptr)) {
        // Starts as a copy of the default layer, so deleting files, checking access, making full
        // paths and the like stay with the default functions; only the fields set below differ.
        _vfs = *_real;
        _vfs.iVersion = 1;  // no xSetSystemCall and friends: they belong to the real layer
        _vfs.zName = Name;
        _vfs.pNext = nullptr;
        _vfs.pAppData = this;
        // SQLite allocates this many bytes for each file it opens: room for the wrapper and,
        // behind it, for the real layer's own file object.
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.xOpen = &Open;
        // The 0 registers it without making it the default, so only connections opened with Name
        // go through it.
        sqlite3_vfs_register(&_vfs, 0);
    }
    ~FaultyFileLayer() { sqlite3_vfs_unregister(&_vfs); }
    // SQLite keeps the address of _vfs, and pAppData points to this object; a copy would have
    // neither right.
    FaultyFileLayer(const FaultyFileLayer&) = delete;
    FaultyFileLayer& operator=(const FaultyFileLayer&) = delete;

    // SQLITE_OK disarms.
    void FailOpens(int code) { _openCode = code; }
    // Covers truncating and syncing too. Reads and locks keep working, and files already open are
    // affected at once.
    void FailWrites(int code) { _writeCode = code; }

private:
    // Base has to be the first member: SQLite knows the file only as a sqlite3_file pointer, which
    // Of casts back to the whole wrapper.
    struct File {
        sqlite3_file Base;
        FaultyFileLayer* Owner;
        sqlite3_file* Real;
    };

    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* RealOf(sqlite3_file* file) { return Of(file)->Real; }
    static const sqlite3_io_methods* M(sqlite3_file* file) { return RealOf(file)->pMethods; }
    static int WriteCode(sqlite3_file* file) { return Of(file)->Owner->_writeCode; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* owner = static_cast<FaultyFileLayer*>(vfs->pAppData);
        File* wrapper = Of(file);
        // Clears pMethods above all. SQLite calls xClose after a failed open if pMethods is set,
        // so it must be null when the real file was never opened.
        std::memset(wrapper, 0, sizeof(File));
        if (owner->_openCode != SQLITE_OK) return owner->_openCode;
        wrapper->Owner = owner;
        // The real file object starts right after the wrapper, in the extra bytes asked for
        // through szOsFile.
        wrapper->Real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        const int code = owner->_real->xOpen(owner->_real, name, wrapper->Real, flags, outFlags);
        // Depends on the real pMethods and not on the code: the real layer may set them even when
        // its open fails, and SQLite then expects a close, which has to reach the real file.
        if (wrapper->Real->pMethods) wrapper->Base.pMethods = &Methods;
        return code;
    }

    static int Close(sqlite3_file* f) { return M(f)->xClose(RealOf(f)); }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return M(f)->xRead(RealOf(f), data, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        // The code is looked up on every call through the owner, so arming and disarming take
        // effect between two writes to the same file.
        if (WriteCode(f) != SQLITE_OK) return WriteCode(f);
        return M(f)->xWrite(RealOf(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (WriteCode(f) != SQLITE_OK) return WriteCode(f);
        return M(f)->xTruncate(RealOf(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (WriteCode(f) != SQLITE_OK) return WriteCode(f);
        return M(f)->xSync(RealOf(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return M(f)->xFileSize(RealOf(f), size); }
    static int Lock(sqlite3_file* f, int level) { return M(f)->xLock(RealOf(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return M(f)->xUnlock(RealOf(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) { return M(f)->xCheckReservedLock(RealOf(f), out); }
    static int FileControl(sqlite3_file* f, int op, void* arg) { return M(f)->xFileControl(RealOf(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return M(f)->xSectorSize(RealOf(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return M(f)->xDeviceCharacteristics(RealOf(f)); }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return M(f)->xShmMap(RealOf(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return M(f)->xShmLock(RealOf(f), offset, n, flags); }
    static void ShmBarrier(sqlite3_file* f) { M(f)->xShmBarrier(RealOf(f)); }
    static int ShmUnmap(sqlite3_file* f, int remove) { return M(f)->xShmUnmap(RealOf(f), remove); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return M(f)->xFetch(RealOf(f), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return M(f)->xUnfetch(RealOf(f), offset, page); }

    // Filled by position, so the order must be that of SQLite's struct. Version 3 tells SQLite
    // that the shared-memory calls, used for WAL, and the memory-mapping calls Fetch and Unfetch
    // are there; their forwarders need a real layer that has them as well.
    static constexpr sqlite3_io_methods Methods{3,         &Close,      &Read,        &Write,      &Truncate,
                                                &Sync,     &FileSize,   &Lock,        &Unlock,     &CheckReservedLock,
                                                &FileControl, &SectorSize, &DeviceCharacteristics, &ShmMap, &ShmLock,
                                                &ShmBarrier, &ShmUnmap, &Fetch,       &Unfetch};

    // Belongs to SQLite and is only borrowed here.
    sqlite3_vfs* _real;
    // Registered by its address, so it must stay in place until the destructor unregisters it.
    sqlite3_vfs _vfs{};
    int _openCode = SQLITE_OK;
    int _writeCode = SQLITE_OK;
};

}  // namespace StoreTests
