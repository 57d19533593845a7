/*
 * Decodes a whole Vorbis file into memory through libvorbisfile, keeping the first channel's
 * floats. A read error part-way discards what was decoded.
 */
#include "OggReader.h"

#include <vorbis/vorbisfile.h>

namespace meter {

std::optional<DecodedSound> readOggVorbis(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return std::nullopt;
    DecodedSound out;
    // The info belongs to the open file, so its values are copied out before ov_clear.
    const vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = static_cast<int>(info->rate);
    int section = 0;
    bool failed = false;
    while (true) {
        float** pcm = nullptr;
        // The count is in samples per channel; 0 means the end and a negative value an error. The
        // buffers belong to the library, so they are copied before the next read.
        const long count = ov_read_float(&file, &pcm, 4096, &section);
        if (count == 0)
            break;
        if (count < 0) {
            failed = true;
            break;
        }
        out.samples.insert(out.samples.end(), pcm[0], pcm[0] + count);
    }
    ov_clear(&file);
    if (failed)
        return std::nullopt;
    return out;
}

}  // namespace meter
