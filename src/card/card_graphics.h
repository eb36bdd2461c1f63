#pragma once
// Cairo and Pango (and with them GLib and HarfBuzz) are opened when a card is first painted, not at
// start-up: most sessions never paint one. The card's drawing code calls them through this table.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "platform/shared_library.h"

namespace vc {

inline constexpr const char* kCardGraphicsLibrary = "libpangocairo-1.0.so.0";

// clang-format off
#define VC_CARD_GRAPHICS_FUNCTIONS(X) \
  X(cairo_arc) X(cairo_clip) X(cairo_close_path) X(cairo_create) X(cairo_curve_to) X(cairo_destroy)       \
  X(cairo_fill) X(cairo_font_options_create) X(cairo_font_options_destroy)                                \
  X(cairo_font_options_set_antialias) X(cairo_font_options_set_hint_metrics)                              \
  X(cairo_font_options_set_hint_style) X(cairo_image_surface_create) X(cairo_image_surface_get_data)      \
  X(cairo_image_surface_get_height) X(cairo_image_surface_get_stride) X(cairo_image_surface_get_width)    \
  X(cairo_line_to) X(cairo_mask_surface) X(cairo_move_to) X(cairo_new_path) X(cairo_new_sub_path)         \
  X(cairo_paint) X(cairo_pattern_add_color_stop_rgba) X(cairo_pattern_create_linear)                      \
  X(cairo_pattern_destroy)                                                                                \
  X(cairo_pop_group_to_source) X(cairo_push_group) X(cairo_rectangle) X(cairo_restore) X(cairo_save)      \
  X(cairo_scale) X(cairo_set_line_cap) X(cairo_set_line_width) X(cairo_set_operator)                      \
  X(cairo_set_source) X(cairo_set_source_rgba) X(cairo_stroke) X(cairo_surface_destroy)                   \
  X(cairo_surface_flush) X(cairo_surface_mark_dirty) X(cairo_surface_set_device_scale)                    \
  X(cairo_translate) X(cairo_user_to_device_distance) X(g_free) X(g_object_unref) X(g_utf8_make_valid)    \
  X(g_utf8_validate) X(pango_cairo_context_set_font_options) X(pango_cairo_create_context)                \
  X(pango_cairo_show_layout) X(pango_cairo_update_context) X(pango_context_set_language)                  \
  X(pango_font_description_free) X(pango_font_description_new)                                            \
  X(pango_font_description_set_absolute_size) X(pango_font_description_set_family_static)                 \
  X(pango_font_description_set_weight) X(pango_language_from_string) X(pango_layout_context_changed)      \
  X(pango_layout_get_extents) X(pango_layout_get_unknown_glyphs_count) X(pango_layout_new)                \
  X(pango_layout_set_font_description) X(pango_layout_set_single_paragraph_mode)                          \
  X(pango_layout_set_text)
// clang-format on

struct CardGraphicsApi {
  VC_CARD_GRAPHICS_FUNCTIONS(VC_LIBRARY_FUNCTION)
};

// The reason the card's libraries cannot be opened from `soname` (Pango's Cairo binding, which
// brings Cairo, Pango and GLib); empty once they are.
std::string openCardGraphics(const std::string& soname = kCardGraphicsLibrary);

// The table; only after openCardGraphics() succeeded.
const CardGraphicsApi& gfx();

}  // namespace vc
