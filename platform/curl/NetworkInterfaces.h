#pragma once
// The operating system's view of the device's network: whether any interface
// other than loopback is up and holds an IPv4 or IPv6 address. One call to
// getifaddrs (a netlink query answered from the kernel's tables), no traffic.

namespace Engine {

class NetworkInterfaces {
public:
    static bool AnyUpBesidesLoopback();
};

}  // namespace Engine
