/*
 * Encodes mono float samples to Ogg Vorbis under a temporary name and renames the result once
 * every step has succeeded. writeOggVorbis owns the file and cleans up on failure, while Encoder
 * owns the libvorbis and libogg state and pushes samples through analysis, packets and pages.
 * Errors travel as strings, and an empty one means success. An Encoder serves for one encode call,
 * since that call starts the state which the destructor later releases.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace synth {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class Encoder {
  public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // Only the states that were started are cleared, in reverse order of their setup: the
        // block refers to the dsp state, and the dsp state to info_.
        if (streamReady_)
            ogg_stream_clear(&stream_);
        if (blockReady_)
            vorbis_block_clear(&block_);
        if (dspReady_)
            vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::string encode(std::FILE* file, const std::vector<float>& samples, int sampleRate, float quality) {
        if (vorbis_encode_init_vbr(&info_, 1, sampleRate, quality) != 0)
            return "the encoder refused its settings";
        vorbis_comment_add_tag(&comment_, "ENCODER", "quillmoor sound_synth");
        // Each step runs only if the one before it succeeded, so streamReady_ alone tells that all
        // three are up.
        dspReady_ = vorbis_analysis_init(&dsp_, &info_) == 0;
        blockReady_ = dspReady_ && vorbis_block_init(&dsp_, &block_) == 0;
        // The serial number only has to differ between streams sharing one file, and here there is
        // one stream.
        streamReady_ = blockReady_ && ogg_stream_init(&stream_, 1) == 0;
        if (!streamReady_)
            return "cannot start the encoder";

        ogg_packet header;
        ogg_packet commentHeader;
        ogg_packet codeHeader;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentHeader);
        ogg_stream_packetin(&stream_, &codeHeader);
        ogg_page page;
        // Flushing forces out pages that are not yet full, because Vorbis audio has to begin on a
        // fresh page after the three headers.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            if (!writePage(file, page))
                return "write failed";
        }

        constexpr size_t chunk = 4096;
        // The last chunk may be shorter: 10000 samples go in as 4096, 4096 and 1808.
        for (size_t offset = 0; offset < samples.size(); offset += chunk) {
            const size_t count = std::min(chunk, samples.size() - offset);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            std::memcpy(buffer[0], samples.data() + offset, count * sizeof(float));
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            if (!drain(file))
                return "write failed";
        }
        // A count of zero marks the end of the stream. The drain after it writes the blocks still
        // held back and the final page, without which the sound would lose its tail.
        vorbis_analysis_wrote(&dsp_, 0);
        return drain(file) ? "" : "write failed";
    }

  private:
    static bool writePage(std::FILE* file, const ogg_page& page) {
        return std::fwrite(page.header, 1, page.header_len, file) == static_cast<size_t>(page.header_len) &&
               std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
    }

    // Moves whatever is ready from blocks to packets to pages. Finding nothing ready is a success
    // too: samples and packets too few for a block or page wait inside the library for the next
    // call.
    bool drain(std::FILE* file) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    if (!writePage(file, page))
                        return false;
                }
            }
        }
        return true;
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool dspReady_ = false;
    bool blockReady_ = false;
    bool streamReady_ = false;
};

}  // namespace

std::string writeOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate,
                           float quality) {
    const std::string temporary = path + ".part";
    // The inner scope destroys the encoder and closes the file before the rename below, so the
    // finished name never refers to a file still being written here.
    std::string error;
    {
        std::unique_ptr<std::FILE, CloseFile> file(std::fopen(temporary.c_str(), "wb"));
        if (!file)
            return "cannot write " + temporary;
        Encoder encoder;
        error = encoder.encode(file.get(), samples, sampleRate, quality);
        if (error.empty() && std::fflush(file.get()) != 0)
            error = "write failed";
    }
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = "cannot rename " + temporary;
    // Also reached after a failed rename, so no partial file is left beside the output.
    if (!error.empty())
        std::remove(temporary.c_str());
    return error;
}

}  // namespace synth
