#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Binary arithmetic coding. The two ends have the same `code`, so that one description of a format serves for both.
namespace brindlecart::codec {

/// Learns how likely one question is to be answered yes.
struct odds {
    /// The last of the numbers from `low` to `high` that mean yes.
    std::uint32_t split(std::uint32_t low, std::uint32_t high) const
    {
        return low + std::uint32_t(std::uint64_t(high - low) * yes >> 16);
    }

    void learn(bool answer)
    {
        constexpr int inertia = 5;
        yes = std::uint16_t(answer ? yes + ((0xffff - yes) >> inertia) : yes - (yes >> inertia));
    }

    std::uint16_t yes = 0x8000;
};

/// The numbers that the answers so far still allow.
struct interval {
    void narrow(std::uint32_t split, bool answer) { answer ? high = split : low = split + 1; }
    bool first_byte_is_settled() const { return (low ^ high) >> 24 == 0; }

    char take_byte()
    {
        const auto byte = char(low >> 24);
        low <<= 8;
        high = high << 8 | 0xff;
        return byte;
    }

    std::uint32_t low = 0;
    std::uint32_t high = 0xffffffff;
};

class encoder {
public:
    static constexpr bool knows_answers = true;

    bool code(odds& question, bool answer)
    {
        left.narrow(question.split(left.low, left.high), answer);
        question.learn(answer);
        while (left.first_byte_is_settled())
            bytes += left.take_byte();
        return answer;
    }

    std::string finish()
    {
        for (int i = 0; i < 4; ++i)
            bytes += left.take_byte();
        return bytes;
    }

private:
    interval left;
    std::string bytes;
};

class decoder {
public:
    static constexpr bool knows_answers = false;

    explicit decoder(std::string_view coded) : bytes(coded)
    {
        for (int i = 0; i < 4; ++i)
            read_byte();
    }

    bool code(odds& question, bool /*unknown*/)
    {
        const std::uint32_t split = question.split(left.low, left.high);
        const bool answer = number <= split;
        left.narrow(split, answer);
        question.learn(answer);
        for (; left.first_byte_is_settled(); left.take_byte())
            read_byte();
        return answer;
    }

private:
    void read_byte() { number = number << 8 | (next < bytes.size() ? std::uint8_t(bytes[next++]) : 0U); }

    interval left;
    std::uint32_t number = 0;
    std::string_view bytes;
    std::size_t next = 0;
};

} // namespace brindlecart::codec
