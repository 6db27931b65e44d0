/*
 * Copies a JSON value while filling in parameters, and multiplies or drops array elements on the
 * way. Substitute chooses by type and recurses through objects and arrays; strings end in a
 * lookup, a formula or an interpolation. An element with "repeat" or "if" first gets a set of
 * parameters for each copy, and its body is then substituted once with each set. The inputs are
 * never changed.
 */
#include "pack/templates/Parameters.h"

#include "pack/templates/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace lorimel::pack {
namespace {

const Json& ValueOf(const std::string& name, const Json& parameters)
{
    const auto found = parameters.find(name);
    if (found == parameters.end())
        throw std::runtime_error("unknown parameter $" + name);
    return *found;
}

/// A name starts with a letter, so a price such as "$5" is left alone.
bool IsParameter(const std::string& text)
{
    // The whole text has to be the name. "$a b" fails the test and stays as it is, since inside
    // longer text only "${a}" is replaced.
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

Json Calculate(std::string_view formula, const Json& parameters)
{
    const double result = Evaluate(formula, [&](const std::string& name) {
        const Json& value = ValueOf(name, parameters);
        if (!value.is_number() && !value.is_boolean())
            throw std::runtime_error("$" + name + " is not a number");
        // Booleans count as 1 and 0, so a flag can switch a term on or off.
        return value.is_boolean() ? static_cast<double>(value.get<bool>()) : value.get<double>();
    });
    // Whole results become integers, so "= 6 / 2" is written as 3 and not as 3.0.
    return result == std::floor(result) ? Json(static_cast<std::int64_t>(result)) : Json(result);
}

std::string Interpolate(std::string text, const Json& parameters)
{
    // In "row_${n}" with n = 2, `open` is 4 and `close` is 7; four characters give way to "2", and
    // the search goes on from 5. Starting behind the inserted text means that a "${" inside a
    // value is not expanded again.
    for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            throw std::runtime_error("a brace is left open in \"" + text + "\"");
        const Json& value = ValueOf(text.substr(open + 2, close - open - 2), parameters);
        const std::string written = value.is_string() ? value.get<std::string>() : value.dump();
        text.replace(open, close - open + 1, written);
        open += written.size();
    }
    return text;
}

Json SubstituteText(const std::string& text, const Json& parameters)
{
    // A lone "$name" keeps the type of its value, so it can stand for a number, a list or an
    // object, where "${name}" writes text.
    if (IsParameter(text))
        return ValueOf(text.substr(1), parameters);
    if (text.size() > 1 && text[0] == '=')
        return Calculate(std::string_view(text).substr(1), parameters);
    return Interpolate(text, parameters);
}

bool IsTrue(const Json& value)
{
    // Empty lists and objects count as true.
    return !(value.is_null() || value == false || value == 0 || value == "");
}

std::vector<Json> Copies(const Json& repeat, const Json& parameters)
{
    if (!repeat.is_array() && !(repeat.is_number_integer() && repeat >= 0))
        throw std::runtime_error("\"repeat\" takes a count or a list");
    // Each copy starts from the outer parameters, and an inner repeat hides the `i` and `n` of the
    // outer one. A count of 0 gives no copies.
    std::vector<Json> copies(repeat.is_array() ? repeat.size() : repeat.get<std::size_t>(), parameters);
    for (std::size_t index = 0; index < copies.size(); ++index) {
        Json& copy = copies[index];
        copy["i"] = index;
        copy["n"] = index + 1;
        // The members of an object become parameters themselves and may replace `i` and `n`; other
        // elements arrive as `item`. For [{"id": "a"}, "b"] the first copy has i = 0, n = 1 and id
        // = "a", the second i = 1, n = 2 and item = "b".
        if (repeat.is_array() && repeat[index].is_object())
            copy.update(repeat[index]);
        else if (repeat.is_array())
            copy["item"] = repeat[index];
    }
    return copies;
}

/// The parameters of each copy of a node.
std::vector<Json> Repetitions(const Json& node, const Json& parameters)
{
    std::vector<Json> copies(1, parameters);
    if (node.contains("repeat"))
        copies = Copies(Substitute(node["repeat"], parameters), parameters);
    // Tested after the repeat, with the parameters of each copy. A repeat of 3 with the condition
    // "= $i % 2" keeps only i = 1, and the copies that stay are not renumbered.
    if (node.contains("if"))
        std::erase_if(copies, [&](const Json& copy) { return !IsTrue(Substitute(node["if"], copy)); });
    return copies;
}

Json SubstituteArray(const Json& array, const Json& parameters)
{
    Json result = Json::array();
    for (const Json& element : array) {
        if (!element.is_object() || !(element.contains("repeat") || element.contains("if"))) {
            result.push_back(Substitute(element, parameters));
            continue;
        }
        // Both keys are done with once the copies are known, and would otherwise end up in the
        // result.
        Json body = element;
        body.erase("repeat");
        body.erase("if");
        for (const Json& copy : Repetitions(element, parameters))
            result.push_back(Substitute(body, copy));
    }
    return result;
}

} // namespace

Json Substitute(const Json& value, const Json& parameters)
{
    if (value.is_string())
        return SubstituteText(value.get_ref<const std::string&>(), parameters);
    if (value.is_array())
        return SubstituteArray(value, parameters);
    if (!value.is_object())
        return value;
    Json result = Json::object();
    // Keys are interpolated too; when two come out the same, the later member wins.
    for (const auto& [key, member] : value.items())
        result[Interpolate(key, parameters)] = Substitute(member, parameters);
    return result;
}

} // namespace lorimel::pack
