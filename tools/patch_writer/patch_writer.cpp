#include "tools/patch_writer/patch_writer.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "tools/patch_writer/block_matcher.h"
#include "tools/patch_writer/patch_layout.h"

namespace patch_writer {

namespace {

// Adds a control triple, spreading a seek too long for one number over empty triples.
void AddStep(PatchLayout& layout, std::int64_t diff_length, std::int64_t extra_length,
             std::int64_t old_seek) {
  const std::int64_t first =
      std::clamp(old_seek, -PatchLayout::kMaxNumber, PatchLayout::kMaxNumber);
  layout.AddControl(diff_length, extra_length, first);
  for (std::int64_t rest = old_seek - first; rest != 0;) {
    const std::int64_t part = std::clamp(rest, -PatchLayout::kMaxNumber, PatchLayout::kMaxNumber);
    layout.AddControl(0, 0, part);
    rest -= part;
  }
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>* data) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in) return false;
  data->resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(data->data()), static_cast<std::streamsize>(size));
  return in.gcount() == static_cast<std::streamsize>(size);
}

}  // namespace

bool PatchWriter::MakePatch(const std::uint8_t* old_data, std::int64_t old_size,
                            const std::uint8_t* new_data, std::int64_t new_size,
                            std::vector<std::uint8_t>* patch) {
  if (new_size > PatchLayout::kMaxNumber) return false;
  PatchLayout layout;
  // The step being built: `diff_length` bytes made against the old file from `step_old`.
  std::int64_t step_old = 0;
  std::int64_t diff_length = 0;
  std::int64_t new_pos = 0;
  for (const Match& match : BlockMatcher(old_data, old_size).FindMatches(new_data, new_size)) {
    const std::int64_t gap = match.new_pos - new_pos;
    layout.AppendExtra(new_data + new_pos, gap);
    if (diff_length > 0 || gap > 0 || match.old_pos != step_old) {
      AddStep(layout, diff_length, gap, match.old_pos - (step_old + diff_length));
    }
    for (std::int64_t i = 0; i < match.length; ++i) {
      layout.AppendDiffByte(
          static_cast<std::uint8_t>(new_data[match.new_pos + i] - old_data[match.old_pos + i]));
    }
    step_old = match.old_pos;
    diff_length = match.length;
    new_pos = match.new_pos + match.length;
  }
  if (diff_length > 0 || new_pos < new_size) {
    layout.AppendExtra(new_data + new_pos, new_size - new_pos);
    AddStep(layout, diff_length, new_size - new_pos, 0);
  }
  *patch = layout.Build(new_size);
  return true;
}

bool PatchWriter::Pack(const std::vector<std::uint8_t>& patch,
                       std::vector<std::uint8_t>* container) {
  if (patch.size() > std::numeric_limits<std::uint32_t>::max()) return false;
  uLongf packed_size = compressBound(static_cast<uLong>(patch.size()));
  container->resize(8 + packed_size);
  if (compress2(container->data() + 8, &packed_size, patch.data(), patch.size(),
                Z_DEFAULT_COMPRESSION) != Z_OK ||
      packed_size > std::numeric_limits<std::uint32_t>::max()) {
    return false;
  }
  container->resize(8 + packed_size);
  const std::uint32_t sizes[2] = {static_cast<std::uint32_t>(patch.size()),
                                  static_cast<std::uint32_t>(packed_size)};
  for (int field = 0; field < 2; ++field) {
    for (int i = 0; i < 4; ++i) {
      (*container)[field * 4 + i] = static_cast<std::uint8_t>(sizes[field] >> (8 * i));
    }
  }
  return true;
}

std::string PatchWriter::WritePatchFile(const std::string& old_path, const std::string& new_path,
                                        const std::string& patch_path) {
  std::vector<std::uint8_t> old_data;
  std::vector<std::uint8_t> new_data;
  if (!ReadFile(old_path, &old_data)) return "cannot read old file: " + old_path;
  if (!ReadFile(new_path, &new_data)) return "cannot read new file: " + new_path;
  std::vector<std::uint8_t> patch;
  if (!MakePatch(old_data.data(), static_cast<std::int64_t>(old_data.size()), new_data.data(),
                 static_cast<std::int64_t>(new_data.size()), &patch)) {
    return "new file too large for a patch: " + new_path;
  }
  old_data = {};
  new_data = {};
  std::vector<std::uint8_t> container;
  if (!Pack(patch, &container)) return "patch too large for its container";
  std::ofstream out(patch_path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(container.data()),
            static_cast<std::streamsize>(container.size()));
  out.close();
  if (!out) return "cannot write patch file: " + patch_path;
  return std::string();
}

}  // namespace patch_writer
