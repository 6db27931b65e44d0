#include "engine/http/TrustStore.h"

#include <openssl/x509.h>

#include <cstdlib>

namespace lorimel {
namespace {

std::string FromEnvironment(const char* variable, const char* otherwise)
{
    const char* value = std::getenv(variable);
    return value && *value ? value : otherwise;
}

} // namespace

std::string TrustStore::File()
{
    return FromEnvironment(X509_get_default_cert_file_env(), X509_get_default_cert_file());
}

std::string TrustStore::Directory()
{
    return FromEnvironment(X509_get_default_cert_dir_env(), X509_get_default_cert_dir());
}

} // namespace lorimel
