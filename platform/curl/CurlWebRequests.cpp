/*
 * Runs HTTP GET requests on a worker thread and posts each outcome to the main thread. Get checks
 * the address, queues a Job under the mutex and wakes the worker. RunWorker turns queued jobs into
 * libcurl transfers, drives them, and either follows a redirect with a fresh transfer or hands the
 * response to Deliver. A job has one owner at a time: the incoming queue, then the worker's active
 * list, then Deliver. The active list is local to the worker and needs no lock.
 */
#include "platform/curl/CurlWebRequests.h"

#include <chrono>
#include <cstring>
#include <string>
#include <utility>

#include "platform/core/MainThread.h"
#include "platform/curl/NetworkInterfaces.h"

namespace Engine {

using SteadyClock = std::chrono::steady_clock;

// One request on the worker thread, across its redirects.
struct CurlWebRequests::Job {
    WebRequest Request;
    AsyncResult<WebResponse> Result;
    std::string CurrentUrl;
    int Redirects = 0;
    // Fixed once in Get, so redirects share the time that is left instead of starting a new
    // time-out.
    SteadyClock::time_point Deadline;
    CURL* Easy = nullptr;
    std::string Body;
    bool TooLarge = false;
    // libcurl writes here during the transfer and also holds the job's address, so a Job must not
    // move while Easy is set; the unique_ptr keeps it in place.
    char ErrorText[CURL_ERROR_SIZE] = {};
};

namespace {

using Job = CurlWebRequests::Job;

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    const std::size_t bytes = size * count;
    // A body of exactly MaxBodyBytes passes. With a limit of 1000 and 900 bytes stored, a chunk of
    // 200 is refused whole because 1100 exceeds it.
    if (job->Body.size() + bytes > job->Request.MaxBodyBytes) {
        job->TooLarge = true;
        return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
    job->Body.append(data, bytes);
    return bytes;
}

long MillisecondsUntil(SteadyClock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    // Never 0, which libcurl takes as no time-out at all; a deadline that has passed gives 1 ms
    // instead.
    return left > 1 ? static_cast<long>(left) : 1L;
}

void Deliver(std::unique_ptr<Job> job, WebResponse response) {
    // After a refused redirect this is still the address that redirected, since CurrentUrl changes
    // only when a redirect is followed.
    response.FinalUrl = job->CurrentUrl;
    MainThread::Post([result = job->Result, response = std::move(response)] { result.SetResult(response); });
}

WebResponse Failure(WebResult result, long status, std::string error) {
    WebResponse response;
    response.Result = result;
    response.Status = status;
    response.Error = std::move(error);
    return response;
}

WebResult ResultOfCurlError(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR: return WebResult::ConnectionError;
        case CURLE_OPERATION_TIMEDOUT: return WebResult::Timeout;
        case CURLE_FILESIZE_EXCEEDED: return WebResult::TooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL: return WebResult::Refused;
        default: return WebResult::ProtocolError;
    }
}

}  // namespace

CurlWebRequests::CurlWebRequests(WebUrlPolicy policy, std::string trustedCertificatesFile)
    : _policy(policy), _trustedCertificatesFile(std::move(trustedCertificatesFile)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    // Started last, since RunWorker uses _multi from its first pass.
    _worker = std::thread([this] { RunWorker(); });
}

CurlWebRequests::~CurlWebRequests() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Ends a poll that could otherwise hold up the join for as long as a second. The multi handle
    // is cleaned up only after the join, when the worker no longer uses it.
    curl_multi_wakeup(_multi);
    _worker.join();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

bool CurlWebRequests::IsAnyNetworkAvailable() { return NetworkInterfaces::AnyUpBesidesLoopback(); }

AsyncResult<WebResponse> CurlWebRequests::Get(const WebRequest& request) {
    auto job = std::make_unique<Job>();
    job->Request = request;
    job->CurrentUrl = request.Url;
    job->Deadline = SteadyClock::now() + std::chrono::milliseconds(static_cast<long>(request.TotalTimeoutSeconds * 1000.0));
    AsyncResult<WebResponse> result = job->Result;
    // A refused address never reaches the worker, but its result still arrives through the
    // main-thread queue like the others.
    if (std::string why = _policy.Check(request.Url); !why.empty()) {
        Deliver(std::move(job), Failure(WebResult::Refused, 0, "refused " + request.Url + ": " + why));
        return result;
    }
    {
        std::lock_guard lock(_mutex);
        _incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(_multi);
    return result;
}

namespace {

// Sets up the transfer of the job's current address and adds it to `multi`.
void StartTransfer(CURLM* multi, Job& job, bool allowHttp, const std::string& trustedCertificatesFile) {
    // A redirect reuses the job, so what the previous answer left behind must go.
    job.Body.clear();
    job.TooLarge = false;
    job.ErrorText[0] = '\0';
    CURL* easy = job.Easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, job.CurrentUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowHttp ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedCertificatesFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificatesFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.Request.ConnectTimeoutSeconds * 1000.0));
    // Only the time left: with 30 s in total and 12 s spent before a redirect, the next transfer
    // gets 18000 ms.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, MillisecondsUntil(job.Deadline));
    // Stops a transfer whose announced size is too large; WriteBody counts the bytes that really
    // arrive, for servers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.Request.MaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.ErrorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Crosswords/1");
    curl_multi_add_handle(multi, easy);
}

void EndTransfer(CURLM* multi, Job& job) {
    curl_multi_remove_handle(multi, job.Easy);
    curl_easy_cleanup(job.Easy);
    job.Easy = nullptr;
}

}  // namespace

void CurlWebRequests::RunWorker() {
    std::vector<std::unique_ptr<Job>> active;
    const bool allowHttp = _policy.AllowsLoopbackHttp();
    while (true) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) break;
            for (auto& job : _incoming) {
                StartTransfer(_multi, *job, allowHttp, _trustedCertificatesFile);
                active.push_back(std::move(job));
            }
            _incoming.clear();
        }
        int running = 0;
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Job* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            const CURLcode code = message->data.result;
            long status = 0;
            curl_easy_getinfo(done->Easy, CURLINFO_RESPONSE_CODE, &status);
            const char* location = nullptr;
            curl_easy_getinfo(done->Easy, CURLINFO_REDIRECT_URL, &location);
            // Copied because the text belongs to the easy handle, which EndTransfer frees. libcurl
            // reports the absolute target here even with following switched off.
            const std::string redirect = location != nullptr ? location : "";
            const std::string curlText = done->ErrorText[0] != '\0' ? done->ErrorText : curl_easy_strerror(code);
            EndTransfer(_multi, *done);

            // Takes the job out of the active list; following a redirect puts it back, and the
            // other outcomes pass it to Deliver.
            std::unique_ptr<Job> job;
            for (auto it = active.begin(); it != active.end(); ++it)
                if (it->get() == done) {
                    job = std::move(*it);
                    active.erase(it);
                    break;
                }
            const std::string url = job->CurrentUrl;
            WebResponse response;
            // A 3xx answer without a target, such as a 304, is not treated as a redirect and ends
            // as a ProtocolError below.
            if (code == CURLE_OK && status >= 300 && status < 400 && !redirect.empty()) {
                // With MaxRedirects 5, five redirects are followed and the sixth ends the request.
                if (job->Redirects >= job->Request.MaxRedirects) {
                    response = Failure(WebResult::TooManyRedirects, status,
                                       "more than " + std::to_string(job->Request.MaxRedirects) +
                                           " redirects, the last from " + url);
                } else if (std::string why = _policy.Check(redirect); !why.empty()) {
                    response = Failure(WebResult::Refused, status, url + " redirects to " + redirect + ", refused: " + why);
                } else {
                    ++job->Redirects;
                    job->CurrentUrl = redirect;
                    StartTransfer(_multi, *job, allowHttp, _trustedCertificatesFile);
                    active.push_back(std::move(job));
                    continue;
                }
            } else if (code == CURLE_OK && status >= 200 && status < 300) {
                response.Result = WebResult::Success;
                response.Status = status;
                response.Body = std::move(job->Body);
            } else if (code == CURLE_OK) {
                response = Failure(WebResult::ProtocolError, status, url + " answered HTTP " + std::to_string(status));
            } else if (job->TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                // A refusal by WriteBody arrives as CURLE_WRITE_ERROR, which ResultOfCurlError
                // would turn into a ProtocolError; the TooLarge flag tells it apart.
                response = Failure(WebResult::TooLarge, status,
                                   url + " sent more than " + std::to_string(job->Request.MaxBodyBytes) + " bytes");
            } else {
                response = Failure(ResultOfCurlError(code), status, url + ": " + curlText);
            }
            Deliver(std::move(job), std::move(response));
        }
        // Sleeps until a socket is ready, a wake-up comes or a second passes. A wake-up sent
        // before this call still ends it at once, so a job queued in between is not left waiting.
        curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
    // Jobs in flight and jobs still queued both get a Cancelled result; only the former have a
    // transfer to end first.
    for (auto& job : active) {
        EndTransfer(_multi, *job);
        Deliver(std::move(job), Failure(WebResult::Cancelled, 0, "the web access was shut down"));
    }
    for (auto& job : _incoming)
        Deliver(std::move(job), Failure(WebResult::Cancelled, 0, "the web access was shut down"));
    _incoming.clear();
}

}  // namespace Engine
