#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brimvalo {

// A command that can't be carried out. Its text becomes the answer's `error`.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

// A command's line, taken from the left. Whatever is missing or malformed is refused.
class Words {
public:
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) { SkipBlanks(); }

    bool AtEnd() const { return rest.empty(); }
    bool NumberIsNext() const { return rest.find_first_of("-.0123456789") == 0; }

    std::string Word() { return Take(rest.find_first_of(Blanks)); }
    // All that is left, blanks included.
    std::string Rest() { return Take(rest.size()); }

    template <class T>
    T Number(T least, T most) {
        const std::string word = Word();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || *end) throw Refusal("not a number: " + word);
        if (!(value >= least && value <= most)) throw Refusal("out of range: " + word);
        return value;
    }

    void End() const {
        if (!AtEnd()) throw Refusal("unexpected: " + std::string(rest));
    }

private:
    static constexpr std::string_view Blanks = " \t\r";

    std::string Take(std::size_t count) {
        if (AtEnd()) throw Refusal("something is missing at the end");
        std::string taken(rest.substr(0, count));
        rest.remove_prefix(taken.size());
        SkipBlanks();
        return taken;
    }

    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size())); }

    std::string_view rest;
};

} // namespace brimvalo
