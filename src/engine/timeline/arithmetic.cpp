/*
 * Computes a sum by recursive descent: sum calls product, product calls factor, and factor goes
 * back to sum for brackets, which gives the usual precedence. All of them eat characters from the
 * front of one shared view, so the order of calls is the order of the text. Spaces are not
 * skipped, and any mistake ends in the exception of expect.
 */
#include "engine/timeline/arithmetic.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace brindlecart {
namespace {

class calculator {
public:
    explicit calculator(std::string_view sum) : whole(sum), rest(sum) {}

    double result()
    {
        const double value = sum();
        // Leftover text is a mistake, as in "2)". A final value that is infinite or no number is
        // refused too, as for "1/0".
        expect(rest.empty() && std::isfinite(value));
        return value;
    }

private:
    double sum()
    {
        double value = product();
        // The sign is only looked at, not taken: in "380-80" the next product reads -80, which is
        // added to 380.
        while (rest.starts_with('+') || rest.starts_with('-'))
            value += product(); // the sign is the next factor's
        return value;
    }

    double product()
    {
        // Works from left to right, so "80/4*2" is 40 and not 10.
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else
                return value;
        }
    }

    double factor()
    {
        if (take('+'))
            return factor();
        if (take('-'))
            return -factor();
        if (!take('('))
            return decimal();
        const double value = sum();
        expect(take(')'));
        return value;
    }

    /// Read by hand, since the standard ways follow the system's decimal sign.
    double decimal()
    {
        expect(at_digit());
        // Digits are gathered as one whole number and divided once: "12.25" becomes 1225 / 100. A
        // digit must come first, so ".5" is refused while "5." is 5.
        double digits = 0, unit = 1;
        while (at_digit())
            digits = digits * 10 + take_digit();
        if (take('.')) {
            for (; at_digit(); unit *= 10)
                digits = digits * 10 + take_digit();
        }
        return digits / unit;
    }

    bool at_digit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int take_digit()
    {
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    bool take(char sign)
    {
        const bool found = rest.starts_with(sign);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void expect(bool sound) const
    {
        if (!sound)
            throw std::invalid_argument("\"" + std::string(whole) + "\" is not a number");
    }

    std::string_view whole;
    std::string_view rest;
};

} // namespace

double evaluate(std::string_view sum)
{
    return calculator(sum).result();
}

} // namespace brindlecart
