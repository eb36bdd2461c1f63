#pragma once
// The translation tables of langs/, compiled in (see cmake/embed_langs.cmake).
#include <cstddef>

struct EmbeddedLang {
  const char* code;  // file name without ".json": "en", "zh", "ja"
  const char* json;
};

extern const EmbeddedLang kEmbeddedLangs[];
extern const std::size_t kEmbeddedLangCount;
