#pragma once
// The translation tables of langs/, compiled in (see cmake/embed_langs.cmake).
#include <cstddef>

namespace vc {

struct EmbeddedLang {
  const char* code;  // the folder: "en", "zh", "ja"
  const char* area;  // the file name without ".json": the part of the program whose texts it holds
  const char* json;
};

extern const EmbeddedLang kEmbeddedLangs[];
extern const std::size_t kEmbeddedLangCount;

}  // namespace vc
