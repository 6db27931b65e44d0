/// The libcurl side of one `HttpCall`. Private to the HTTP client.
#pragma once

#include "engine/http/Http.h"

#include <curl/curl.h>

namespace lorimel {

class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpRequest request, Http::Callback onDone, Http::Callback onData);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    static HttpTransfer& Of(CURL* handle);

    const std::shared_ptr<HttpCall>& Call() const { return call_; }
    bool IsInFlight() const { return !result_ && !call_->IsDone(); }
    void Complete(CURLcode result) { result_ = result; }

    /// Tells the caller what has happened since the last time. True once there is nothing more to tell.
    bool Report();

private:
    /// False, having refused it, when the transfer may not start.
    bool Configure();
    HttpState FinalState() const;
    /// Refuses the body, by making the transfer fail, when it would pass the request's bound.
    bool Admits(curl_off_t bodyBytes);
    /// Ends the transfer, which then reports `why` as its error. Gives false, for a callback to end it by.
    bool Refuse(std::string why);
    bool TakeHeader(std::string_view line);
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

    CURLM* multi_;
    HttpRequest request_;
    Http::Callback onDone_;
    Http::Callback onData_;
    std::shared_ptr<HttpCall> call_ = std::make_shared<HttpCall>();
    std::optional<CURLcode> result_;
    bool hasNewData_ = false;
    /// Why the transfer was ended on this side, when it was.
    std::string refusal_;
    std::size_t headerLines_ = 0;
    std::size_t headBytes_ = 0;
    /// The head of the last response has ended, so that what follows is its body.
    bool inBody_ = false;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace lorimel
