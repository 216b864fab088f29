// Any bytes after a JPEG start marker, decoded as the game decodes its
// pictures (Qt's image reader, with the size checked before anything is
// allocated).
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "ui/app/picture_strips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray bytes("\xFF\xD8", 2);  // keeps the reader on JPEG whatever the mutation
  if (size >= 2) bytes.append(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));
  const QImage img = ui::decodePicture(bytes);
  if (!img.isNull() && (img.width() > ui::kMaxPictureSide || img.height() > ui::kMaxPictureSide)) std::abort();
  return 0;
}
