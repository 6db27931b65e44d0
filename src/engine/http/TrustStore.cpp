/*
 * Decides which certificate file and folders a TLS connection trusts, and loads them into an
 * OpenSSL context. Choose lets ChooseFile and then ChooseFolders fill one Choice; a problem with
 * the file skips the folders, and any problem empties both lists. Apply hands the outcome to
 * OpenSSL. The one state kept between calls is the last result of HoldsCertificates, behind a
 * mutex.
 */
#include "engine/http/TrustStore.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

/// What an environment variable names, or nothing when it is not set or empty.
std::optional<std::string> Named(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || !*value)
        return std::nullopt;
    return value;
}

std::string Refusal(const char* variable, const std::string& path, const char* why)
{
    return fmt::format("no server is trusted: {} names {}, which {}", variable, path, why);
}

/// Reading a bundle takes milliseconds, and every request asks, so a file is read again only once it has changed.
bool HoldsCertificates(const std::string& path)
{
    struct Reading {
        std::string path;
        fs::file_time_type written;
        std::uintmax_t size;
        bool holds;
    };
    static std::mutex mutex;
    static std::optional<Reading> last;

    std::error_code error;
    // Taken before the file is read: if it changes during the read, the remembered time is the
    // older one and the next call reads again.
    const fs::file_time_type written = fs::last_write_time(path, error);
    const std::uintmax_t size = fs::file_size(path, error);
    const std::lock_guard lock{mutex};
    if (last && last->path == path && last->written == written && last->size == size)
        return last->holds;
    // Only a test: what is loaded here goes with the store, and Apply loads the file again into
    // the connection's own context.
    const std::unique_ptr<X509_STORE, void (*)(X509_STORE*)> store{X509_STORE_new(), X509_STORE_free};
    const bool holds = X509_STORE_load_file(store.get(), path.c_str()) == 1;
    last = Reading{path, written, size, holds};
    return holds;
}

void ChooseFile(TrustStore::Choice& choice, bool read)
{
    const char* variable = X509_get_default_cert_file_env();
    const std::optional<std::string> named = Named(variable);
    const std::string path = named.value_or(X509_get_default_cert_file());
    std::error_code error;
    // A missing file is a problem only when the variable named it; without the system's own
    // bundle, `file` just stays empty.
    if (!fs::is_regular_file(path, error)) {
        if (named)
            choice.problem = Refusal(variable, path, "is not a file that can be found");
        return;
    }
    if (named && read && !HoldsCertificates(path))
        choice.problem = Refusal(variable, path, "holds no certificate that can be read");
    choice.file = path;
}

void ChooseFolders(TrustStore::Choice& choice)
{
    const char* variable = X509_get_default_cert_dir_env();
    const std::optional<std::string> named = Named(variable);
    // A list, as the shell's PATH is.
    for (const std::string& folder : Split(named.value_or(X509_get_default_cert_dir()), ':')) {
        std::error_code error;
        if (folder.empty())
            continue;
        // With "/a:/b:/c" and no /b, the system's list becomes "/a:/c", while a list from the
        // variable becomes a problem, and Choose then drops /a and /c as well.
        if (!fs::is_directory(folder, error)) {
            if (named && !choice.problem)
                choice.problem = Refusal(variable, folder, "is not a folder that can be found");
            continue;
        }
        choice.folders += (choice.folders.empty() ? "" : ":") + folder;
    }
}

} // namespace

TrustStore::Choice TrustStore::Choose()
{
    return Choose(true);
}

TrustStore::Choice TrustStore::ChooseUnread()
{
    return Choose(false);
}

TrustStore::Choice TrustStore::Choose(bool read)
{
    Choice choice;
    ChooseFile(choice, read);
    if (!choice.problem)
        ChooseFolders(choice);
    if (choice.problem) {
        choice.file.clear();
        choice.folders.clear();
    }
    return choice;
}

std::optional<std::string> TrustStore::Apply(SSL_CTX* context)
{
    const Choice choice = Choose();
    // OpenSSL takes null for the one part that is absent but fails when both are, so the call is
    // left out then and the context gets nothing to trust.
    if (!choice.file.empty() || !choice.folders.empty())
        SSL_CTX_load_verify_locations(context, choice.file.empty() ? nullptr : choice.file.c_str(),
                                      choice.folders.empty() ? nullptr : choice.folders.c_str());
    return choice.problem;
}

} // namespace lorimel
