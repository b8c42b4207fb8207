#include "platform/curl/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Engine {

bool NetworkInterfaces::AnyUpBesidesLoopback() {
    ifaddrs* list = nullptr;
    // When the system cannot say, do not claim the device is offline: the request itself will tell.
    if (getifaddrs(&list) != 0) return true;
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = entry->ifa_flags;
        found = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace Engine
