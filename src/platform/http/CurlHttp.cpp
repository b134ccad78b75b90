/*
 * Runs HTTP requests side by side on one libcurl multi handle, without blocking for the network.
 * Starting a request sets up a transfer and hands it to the multi handle; polling moves all
 * transfers on, while libcurl's callbacks fill each one's response, and then gives out those that
 * ended. Requests refused at the start wait in a separate list, so their errors come out of
 * polling too. Progress depends on regular polling, and a cancelled request yields no response.
 */
#include "platform/http/CurlHttp.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace mibble::platform {

using engine::HttpRequest;
using engine::HttpResponse;

namespace {

engine::HttpResponse Failed(std::string error)
{
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string_view Trim(std::string_view text)
{
    // The cast matters: isspace is undefined for negative char values, which bytes above 127 can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool AllowedScheme(const std::string& url)
{
    auto scheme = Lower(url.substr(0, url.find("://")));
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

// At least 1, because libcurl reads 0 as "use the default" rather than "at once": 2.5 s gives
// 2500, and 0.0004 s would be cut to 0 but gives 1.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); }

} // namespace

// One request's handle, header list and growing response. libcurl keeps raw pointers to this
// object and its error buffer, so it must not move while the handle lives; hence it is uncopyable
// and held by unique_ptr.
struct CurlHttp::Transfer {
    explicit Transfer(RequestId id) : id(id), easy(curl_easy_init())
    {
        if (!easy)
            throw std::runtime_error("libcurl could not make a transfer");
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle goes first, as it still refers to the header list; by then it must have left the
    // multi handle.
    ~Transfer()
    {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // libcurl calls this for each piece of the body as it arrives; returning any other number than
    // it passed would abort the transfer.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& body = static_cast<Transfer*>(self)->response.body;
        body.insert(body.end(), data, data + size * count);
        return size * count;
    }

    // Gets one header line at a time, not null-terminated. Names are stored in lower case and
    // repeats are joined: "Vary: a" then "vary: b" gives "vary" the value "a, b". The blank line
    // that ends the headers has no colon and is skipped.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& headers = static_cast<Transfer*>(self)->response.headers;
        std::string_view line(data, size * count);
        // Each status line opens a new response (a redirect, or "100 Continue"); only the last one's headers count.
        if (line.starts_with("HTTP/"))
            headers.clear();
        else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            auto name = Lower(std::string(Trim(line.substr(0, colon))));
            auto value = std::string(Trim(line.substr(colon + 1)));
            auto [it, added] = headers.emplace(name, value);
            if (!added)
                it->second += ", " + value;
        }
        return size * count;
    }

    RequestId id;
    CURL* easy;
    curl_slist* headers = nullptr;
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = {};
};

CurlHttp::CurlHttp(std::filesystem::path caFile) : _caFile(std::move(caFile))
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("libcurl could not start");
    _multi = curl_multi_init();
    if (!_multi) {
        // The destructor does not run when a constructor throws, so the global start is undone
        // here.
        curl_global_cleanup();
        throw std::runtime_error("libcurl could not start");
    }
}

// The order matters: handles leave the multi handle, then are freed, then the multi handle goes,
// and libcurl's global state last.
CurlHttp::~CurlHttp()
{
    for (auto& [id, transfer] : _transfers)
        curl_multi_remove_handle(_multi, transfer->easy);
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

// A refused address or a failed hand-over still returns an id; the error arrives under it from the
// next Poll. Nothing is sent before that Poll.
engine::IHttp::RequestId CurlHttp::Start(const HttpRequest& request)
{
    auto id = _nextId++;
    if (!AllowedScheme(request.url)) {
        _refused.emplace_back(id, Failed(fmt::format("only http and https addresses are allowed, not {}", request.url)));
        return id;
    }
    auto transfer = std::make_unique<Transfer>(id);
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Lets Poll get from a finished handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The check above sees only the first address, so redirects are held to the same schemes here.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, _caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());

    // curl_slist_append copies the text, so the temporary string may go; the list itself is not
    // copied and must outlive the handle's use of it.
    for (const auto& [name, value] : request.headers)
        transfer->headers = curl_slist_append(transfer->headers, fmt::format("{}: {}", name, value).c_str());
    // Waiting for "100 Continue" before a large body only adds a round trip.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    auto method = request.method;
    std::transform(method.begin(), method.end(), method.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A HEAD request ignores any body given. A GET with a body takes the other branch, where
    // setting the body makes it a POST and CUSTOMREQUEST puts the verb back to GET.
    if (method == "HEAD")
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    else if (method != "GET" || !request.body.empty()) {
        if (method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        // The size must be set before COPYPOSTFIELDS, which otherwise measures up to the first
        // zero byte and would cut binary bodies short. The copy is needed because `request` may be
        // gone before the body is sent.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }

    if (auto code = curl_multi_add_handle(_multi, easy); code != CURLM_OK) {
        _refused.emplace_back(id, Failed(curl_multi_strerror(code)));
        return id;
    }
    _transfers.emplace(id, std::move(transfer));
    return id;
}

// An unknown or already finished id changes nothing.
void CurlHttp::Cancel(RequestId id)
{
    if (auto it = _transfers.find(id); it != _transfers.end()) {
        curl_multi_remove_handle(_multi, it->second->easy);
        _transfers.erase(it);
    }
    std::erase_if(_refused, [id](const auto& entry) { return entry.first == id; });
}

std::vector<std::pair<engine::IHttp::RequestId, HttpResponse>> CurlHttp::Poll()
{
    // Emptying the list as it is taken hands each refusal out once.
    auto ended = std::exchange(_refused, {});
    if (_transfers.empty())
        return ended;
    int running = 0;
    curl_multi_perform(_multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer->response.status);
        // The buffer holds the more detailed text but may be empty; the general text for the code
        // then stands in.
        if (result != CURLE_OK)
            transfer->response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
        // Removing the handle invalidates `message`, which is why its fields were copied out
        // first.
        curl_multi_remove_handle(_multi, easy);
        ended.emplace_back(transfer->id, std::move(transfer->response));
        // Destroys the transfer and its handle, so the id and response are taken before this.
        _transfers.erase(transfer->id);
    }
    return ended;
}

} // namespace mibble::platform
