/*
 * Cuts and normalises asset paths purely as text.
 */
#include "engine/assets/AssetPath.h"

namespace lorimel::AssetPath {

std::string Key(std::string_view path)
{
    std::string key(path);
    for (char& letter : key) {
        // Only ASCII letters change, whatever the locale, so the bytes of other UTF-8 letters stay
        // as they are.
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
        else if (letter == '\\')
            letter = '/';
    }
    return key;
}

std::string_view Folder(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

std::string_view Name(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string BundleName(std::string_view path)
{
    // Folder's view points into the temporary key, which lives until this statement ends, after
    // the string has copied it.
    return std::string(Folder(Key(path))).append(kBundleExtension);
}

} // namespace lorimel::AssetPath
