/*
 * Reads compressed recordings, checks them page by page and decodes them through stb_vorbis. The
 * check walks the bytes from one Ogg page to the next and accepts them once a page flagged as the
 * last is reached with every checksum on the way matching. Decoding then works on the bytes in
 * memory, so a decoder shares ownership of its recording for as long as it lives.
 */
#include "engine/audio/recording.h"

#include "engine/files/shipped_files.h"

#include <array>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace brindlecart {
namespace {

// Places in the header of an Ogg page.
constexpr std::size_t flags_at = 5;
constexpr std::size_t checksum_at = 22;
constexpr std::size_t segment_count_at = 26;
constexpr std::size_t header_size = 27;
constexpr unsigned last_page_flag = 4;

// Each entry is what remains of one byte after eight shifts, highest bit first. For byte 1 the bit
// reaches the top after seven shifts and the eighth replaces it with the polynomial, so entry 1 is
// 0x04c11db7.
constexpr auto checksum_table = [] {
    constexpr std::uint32_t polynomial = 0x04c11db7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            remainder = remainder << 1 ^ (remainder >> 31 != 0 ? polynomial : 0);
        table[byte] = remainder;
    }
    return table;
}();

std::uint32_t byte_at(std::string_view bytes, std::size_t place)
{
    // Plain char may be signed. Without the cast, byte 0xff would widen to 0xffffffff and index
    // far outside the checksum table.
    return static_cast<unsigned char>(bytes[place]);
}

bool checksum_holds(std::string_view page)
{
    std::uint32_t stored = 0;
    std::uint32_t sum = 0;
    for (std::size_t place = 0; place < page.size(); ++place) {
        const bool in_checksum = place >= checksum_at && place < segment_count_at; // which counts itself as zeros
        if (in_checksum)
            stored |= byte_at(page, place) << 8 * (place - checksum_at);
        sum = sum << 8 ^ checksum_table[sum >> 24 ^ (in_checksum ? 0 : byte_at(page, place))];
    }
    return sum == stored;
}

/// Empty unless the bytes begin with a whole page.
std::string_view first_page(std::string_view bytes)
{
    // The size test comes first because the segment count is the header's last byte.
    if (bytes.size() < header_size || !bytes.starts_with("OggS"))
        return {};
    const std::size_t segments = byte_at(bytes, segment_count_at);
    // A page is its header, one size byte per segment, then the segments. Two segments of 255 and
    // 10 bytes make 27 + 2 + 265 = 294. If the size bytes themselves are cut off, the sum already
    // exceeds what is there and the result is empty.
    std::size_t size = header_size + segments;
    for (const char segment_size : bytes.substr(header_size, segments))
        size += static_cast<unsigned char>(segment_size);
    return size <= bytes.size() ? bytes.substr(0, size) : std::string_view{};
}

/// The decoder trusts what it is given, and would turn damage into noise.
bool is_whole_ogg(std::string_view bytes)
{
    for (std::string_view page = first_page(bytes); !page.empty() && checksum_holds(page); page = first_page(bytes)) {
        if ((byte_at(page, flags_at) & last_page_flag) != 0)
            return true;
        bytes.remove_prefix(page.size());
    }
    // Also reached when a file was cut exactly between two pages: every checksum held, but no last
    // page came.
    return false;
}

stb_vorbis* open_stream(const std::string& bytes)
{
    int error = 0;
    // The decoder reads from these bytes without copying them, so they must outlive it. The result
    // is null when they cannot be opened.
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), &error,
                                  nullptr);
}

} // namespace

recording read_recording(const shipped_files& files, sound which)
{
    recording read{files.path_of(which->file), files.read(which->file)};
    if (!is_whole_ogg(read.bytes))
        files.report_damaged(which->file, "it is not a whole Ogg file");
    return read;
}

void check_recordings(const shipped_files& files, catalogue<sound> sounds)
{
    for (const sound each : sounds) {
        if (files.is_here(each->file))
            read_recording(files, each);
    }
}

ogg_decoder::ogg_decoder(std::shared_ptr<const recording> source)
    : compressed(std::move(source)), stream(open_stream(compressed->bytes), stb_vorbis_close)
{
    // A stream that failed to open gets zero channels here, so one test refuses both cases.
    const stb_vorbis_info format = stream ? stb_vorbis_get_info(stream.get()) : stb_vorbis_info{};
    if (format.channels != 1 && format.channels != 2)
        throw fatal_error(compressed->path + " is damaged: it holds no mono or stereo Vorbis sound");
    channel_count = format.channels;
    rate = int(format.sample_rate);
}

std::size_t ogg_decoder::read(std::span<std::int16_t> samples)
{
    // The call takes the room in samples but returns frames, one sample for each channel. A stereo
    // block of 65536 samples yields up to 32768 frames. The room must be a multiple of the channel
    // count, or the result falls short before the end.
    const int frames =
        stb_vorbis_get_samples_short_interleaved(stream.get(), channel_count, samples.data(), int(samples.size()));
    return std::size_t(frames) * std::size_t(channel_count);
}

void ogg_decoder::rewind()
{
    stb_vorbis_seek_start(stream.get());
}

decoded_sound decode_ogg(recording source)
{
    ogg_decoder decoder(std::make_shared<const recording>(std::move(source)));
    decoded_sound whole{decoder.channels(), decoder.sample_rate()};
    std::array<std::int16_t, 4096> block{};
    while (const std::size_t count = decoder.read(block))
        whole.samples.insert(whole.samples.end(), block.data(), block.data() + count);
    return whole;
}

} // namespace brindlecart
