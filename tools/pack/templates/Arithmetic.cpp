/*
 * Evaluates an arithmetic formula in one pass by recursive descent, without building a tree. Sum
 * calls Product, Product calls Factor, and Factor comes back to Sum through Bracketed, so
 * precedence follows from the depth of the calls. They share `rest`, the text still unread, which
 * shrinks from the front as tokens are taken. Evaluate accepts a value only if it is finite and no
 * text is left.
 */
#include "pack/templates/Arithmetic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace lorimel::pack {
namespace {

struct Parser {
    double Sum()
    {
        // Works from the left: "10 - 2 - 3" goes from 10 to 8 to 5.
        double value = Product();
        while (true) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product()
    {
        double value = Factor();
        // A zero divisor does not throw here but gives an infinity or a NaN, which Evaluate
        // refuses if it reaches the final value. With fmod the sign follows the left side, so -1 %
        // 3 is -1.
        while (true) {
            if (Take("*"))
                value *= Factor();
            else if (Take("/"))
                value /= Factor();
            else if (Take("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor()
    {
        if (Take("-"))
            return -Factor();
        if (Take("("))
            return Bracketed();
        // The bracket is part of the token, since Bracketed expects it to be taken already; "floor
        // (" does not match.
        if (Take("floor("))
            return std::floor(Bracketed());
        if (Take("$"))
            return valueOf(Name());
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        Require(error == std::errc{});
        rest.remove_prefix(end - rest.data());
        return number;
    }

    double Bracketed()
    {
        const double value = Sum();
        Require(Take(")"));
        return value;
    }

    std::string Name()
    {
        const bool braced = Take("{");
        std::string name;
        for (; !rest.empty() && (std::isalnum(static_cast<unsigned char>(rest[0])) || rest[0] == '_');
             rest.remove_prefix(1))
            name += rest[0];
        Require(!braced || Take("}"));
        return name;
    }

    bool Take(std::string_view token)
    {
        // Spaces go even when the token does not match. Factor relies on that, as from_chars skips
        // none, and so does the check in Evaluate that nothing is left after trailing spaces.
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Require(bool condition) const
    {
        if (!condition)
            throw std::runtime_error("the formula makes no sense at \"" + std::string(rest) + "\"");
    }

    std::string_view rest;
    const std::function<double(const std::string&)>& valueOf;
};

} // namespace

double Evaluate(std::string_view formula, const std::function<double(const std::string&)>& valueOf)
{
    Parser parser{formula, valueOf};
    const double value = parser.Sum();
    parser.Require(parser.rest.empty());
    if (!std::isfinite(value))
        throw std::runtime_error("the formula divides by zero");
    return value;
}

} // namespace lorimel::pack
