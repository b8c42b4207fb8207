#pragma once
// A web server for tests on 127.0.0.1 with a port the system picks. It serves
// good answers and every fault a download must survive:
//
//   /good              200, a small JSON file (GoodJson)
//   /html              200, an HTML page (what a captive portal sends)
//   /malformed         200, JSON cut short
//   /empty             200, no body
//   /missing           404
//   /hang              accepts the request and never answers
//   /trickle           200, one byte a second
//   /huge              200, 50 MB with its Content-Length announced
//   /huge-chunked      200, 50 MB in chunks with no length announced
//   /redirect-good     302 to /good
//   /redirect-http     302 to plain http on "localhost" (never allowed)
//   /loop              302 to itself
//
// An address where nothing listens (RefusedUrl) gives a refused connection.
// With a certificate and key the server speaks TLS instead (StartTls). The
// server stops when the object goes and, in any case, after its lifetime, so
// a hanging answer never outlives the test.

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}  // namespace httplib

namespace TestSupport {

class LocalHttpServer {
public:
    static constexpr const char* GoodJson = R"({"products":[{"id":"app_one","name":"One"}]})";
    static constexpr std::size_t HugeBytes = 50u * 1024u * 1024u;

    explicit LocalHttpServer(double lifetimeSeconds = 60.0);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Before Start: `path` answers 200 with `body` (a test's own files).
    void Serve(const std::string& path, std::string body, std::string contentType = "application/json");

    // Plain http. False when no port could be bound.
    bool Start();
    // TLS with the certificate and key files (PEM).
    bool StartTls(const std::string& certificateFile, const std::string& keyFile);
    void Stop();

    int Port() const { return _port; }
    // "http://127.0.0.1:PORT" + path (or https:// after StartTls).
    std::string Url(const std::string& path) const;
    // A port on 127.0.0.1 on which nothing listens.
    static std::string RefusedUrl();
    // How many requests reached `path`.
    int Hits(const std::string& path) const;

private:
    bool Listen();
    void AddRoutes();
    // Waits up to `seconds`; false when the server is stopping.
    bool SleepUnlessStopping(double seconds);

    std::unique_ptr<httplib::Server> _server;
    std::string _scheme = "http";
    int _port = 0;
    double _lifetimeSeconds;
    std::thread _listener;
    std::thread _watchdog;
    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::map<std::string, int> _hits;
    std::map<std::string, std::pair<std::string, std::string>> _served;
};

}  // namespace TestSupport
