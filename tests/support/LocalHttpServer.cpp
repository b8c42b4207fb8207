/*
 * Runs an httplib server on its own thread while a second thread ends it after a set lifetime.
 * Both start calls choose the server type and scheme, then share one path that adds the routes,
 * binds a port and launches the threads. Request handlers, the watchdog and the test's thread
 * share `_mutex`, which guards the hit counts and the stop flag. Setting that flag and notifying
 * `_stopped` wakes the waiting handlers, so the threads can be joined. Files of the test's own
 * must be registered before the start, because routes are built from them once.
 */
#include "tests/support/LocalHttpServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace TestSupport {
namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;

const std::string& Chunk() {
    static const std::string chunk(ChunkBytes, 'a');
    return chunk;
}

}  // namespace

LocalHttpServer::LocalHttpServer(double lifetimeSeconds) : _lifetimeSeconds(lifetimeSeconds) {}

LocalHttpServer::~LocalHttpServer() { Stop(); }

bool LocalHttpServer::Start() {
    _server = std::make_unique<httplib::Server>();
    _scheme = "http";
    return Listen();
}

bool LocalHttpServer::StartTls(const std::string& certificateFile, const std::string& keyFile) {
    auto server = std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
    // Checked before the move, so a certificate or key that fails to load leaves `_server` and
    // `_scheme` as they were.
    if (!server->is_valid()) return false;
    _server = std::move(server);
    _scheme = "https";
    return Listen();
}

bool LocalHttpServer::Listen() {
    // Routes are in place before the listener thread exists, so no request can arrive ahead of its
    // handler.
    AddRoutes();
    // Binding happens on the caller's thread, so `_port` and Url() are valid once the start
    // returns. On failure no thread has been launched and there is nothing to join.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) return false;
    _listener = std::thread([this] { _server->listen_after_bind(); });
    _watchdog = std::thread([this] {
        std::unique_lock lock(_mutex);
        // wait_for returns the predicate's value: true means Stop() came first and nothing is left
        // to do, false means the lifetime ran out. The lock is dropped before notifying so that
        // woken handlers can take it.
        if (!_stopped.wait_for(lock, std::chrono::duration<double>(_lifetimeSeconds), [this] { return _stopping; })) {
            _stopping = true;
            lock.unlock();
            _stopped.notify_all();
            _server->stop();
        }
    });
    return true;
}

void LocalHttpServer::Stop() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, or a waiter could test the flag, miss the notification and sleep
        // on.
        _stopping = true;
    }
    _stopped.notify_all();
    if (_server) _server->stop();
    // The listener ends only after its running handlers do, so the flag must be set before this
    // join. A second call finds neither thread joinable and passes through.
    if (_listener.joinable()) _listener.join();
    if (_watchdog.joinable()) _watchdog.join();
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
}

std::string LocalHttpServer::RefusedUrl() {
    // A port the system just gave out and took back: nothing listens there.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname then reads the choice back. The socket is bound
    // but never listens, and if any step fails port 9 stays in use.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 9;  // discard: closed on a test machine
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/good";
}

int LocalHttpServer::Hits(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto found = _hits.find(path);
    return found == _hits.end() ? 0 : found->second;
}

// The wait releases `_mutex` while it sleeps. Callers must not hold that mutex, since it is not
// recursive.
bool LocalHttpServer::SleepUnlessStopping(double seconds) {
    std::unique_lock lock(_mutex);
    return !_stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _stopping; });
}

void LocalHttpServer::Serve(const std::string& path, std::string body, std::string contentType) {
    // A second call for the same path replaces the first body and type.
    _served[path] = {std::move(body), std::move(contentType)};
}

void LocalHttpServer::AddRoutes() {
    using httplib::DataSink;
    using httplib::Request;
    using httplib::Response;
    auto route = [this](const std::string& path, std::function<void(Response&)> answer) {
        // Path and answer are captured by value because the handler outlives this function. The
        // count's lock ends before `answer` runs, since /hang takes the same mutex.
        _server->Get(path, [this, path, answer](const Request&, Response& response) {
            {
                std::lock_guard lock(_mutex);
                ++_hits[path];
            }
            answer(response);
        });
    };
    // Added first: httplib tries handlers in order, so a test's own "/good" wins over the built-in
    // one.
    for (const auto& [path, file] : _served)
        route(path, [file](Response& r) { r.set_content(file.first, file.second); });
    route("/good", [](Response& r) { r.set_content(GoodJson, "application/json"); });
    route("/html", [](Response& r) {
        r.set_content("<!DOCTYPE html><html><body><h1>Sign in to the hotel network</h1></body></html>", "text/html");
    });
    route("/malformed", [](Response& r) { r.set_content(R"({"products":[{"id":"app_one",)", "application/json"); });
    route("/empty", [](Response& r) { r.set_content("", "application/json"); });
    route("/missing", [](Response& r) {
        r.status = 404;
        r.set_content("not here", "text/plain");
    });
    route("/hang", [this](Response& r) {
        SleepUnlessStopping(_lifetimeSeconds);
        r.status = 204;
    });
    route("/trickle", [this](Response& r) {
        r.set_chunked_content_provider("application/json", [this](std::size_t offset, DataSink& sink) {
            // Ends after 120 bytes, about two minutes, or as soon as the server is stopping.
            if (offset >= 120 || !SleepUnlessStopping(1.0)) {
                sink.done();
                return true;
            }
            return sink.write("{", 1);
        });
    });
    route("/huge", [](Response& r) {
        r.set_content_provider(HugeBytes, "application/json",
                               [](std::size_t, std::size_t length, DataSink& sink) {
                                   // `length` is what remains of the announced size, so min()
                                   // keeps the last write from overrunning it. 50 MB is exactly
                                   // 800 chunks of 64 KB.
                                   return sink.write(Chunk().data(), std::min(length, ChunkBytes));
                               });
    });
    route("/huge-chunked", [this](Response& r) {
        r.set_chunked_content_provider("application/json", [this](std::size_t offset, DataSink& sink) {
            bool stopping = false;
            {
                // The flag is copied under the lock and the write happens outside it, so a slow
                // client cannot block Hits() or Stop().
                std::lock_guard lock(_mutex);
                stopping = _stopping;
            }
            if (offset >= HugeBytes || stopping) {
                sink.done();
                return true;
            }
            return sink.write(Chunk().data(), ChunkBytes);
        });
    });
    // Url() runs per request, when `_port` is known; at registration the port is not bound yet.
    route("/redirect-good", [this](Response& r) { r.set_redirect(Url("/good"), 302); });
    route("/redirect-http", [this](Response& r) {
        r.set_redirect("http://localhost:" + std::to_string(_port) + "/good", 302);
    });
    route("/loop", [this](Response& r) { r.set_redirect(Url("/loop"), 302); });
}

}  // namespace TestSupport
