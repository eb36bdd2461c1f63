/*
 * Defines the colour constants declared in the header and the two shade lookups that turn a shade
 * number into an index into a swatch's array. A material swatch keeps ten values: index 0 is shade
 * 50 and index n/100 is shade n for 100 to 900. An accent swatch keeps four values with no slots
 * between them. Neither lookup can fail, because an unlisted number falls back to the swatch's
 * primary shade. Other tables refer to these constants by address, such as the character table's
 * `&kBlue`.
 */
#include "engine/tables_colors.h"

namespace vc {

//                               shades 50 ... 900
const MaterialSwatch kRed{"red",
                          {0xFFFFEBEE, 0xFFFFCDD2, 0xFFEF9A9A, 0xFFE57373, 0xFFEF5350, 0xFFF44336, 0xFFE53935,
                           0xFFD32F2F, 0xFFC62828, 0xFFB71C1C}};
const MaterialSwatch kPurple{"purple",
                             {0xFFF3E5F5, 0xFFE1BEE7, 0xFFCE93D8, 0xFFBA68C8, 0xFFAB47BC, 0xFF9C27B0,
                              0xFF8E24AA, 0xFF7B1FA2, 0xFF6A1B9A, 0xFF4A148C}};
const MaterialSwatch kIndigo{"indigo",
                             {0xFFE8EAF6, 0xFFC5CAE9, 0xFF9FA8DA, 0xFF7986CB, 0xFF5C6BC0, 0xFF3F51B5,
                              0xFF3949AB, 0xFF303F9F, 0xFF283593, 0xFF1A237E}};
const MaterialSwatch kBlue{"blue",
                           {0xFFE3F2FD, 0xFFBBDEFB, 0xFF90CAF9, 0xFF64B5F6, 0xFF42A5F5, 0xFF2196F3,
                            0xFF1E88E5, 0xFF1976D2, 0xFF1565C0, 0xFF0D47A1}};
const MaterialSwatch kLightBlue{"lightBlue",
                                {0xFFE1F5FE, 0xFFB3E5FC, 0xFF81D4FA, 0xFF4FC3F7, 0xFF29B6F6, 0xFF03A9F4,
                                 0xFF039BE5, 0xFF0288D1, 0xFF0277BD, 0xFF01579B}};
const MaterialSwatch kGreen{"green",
                            {0xFFE8F5E9, 0xFFC8E6C9, 0xFFA5D6A7, 0xFF81C784, 0xFF66BB6A, 0xFF4CAF50,
                             0xFF43A047, 0xFF388E3C, 0xFF2E7D32, 0xFF1B5E20}};
const MaterialSwatch kLightGreen{"lightGreen",
                                 {0xFFF1F8E9, 0xFFDCEDC8, 0xFFC5E1A5, 0xFFAED581, 0xFF9CCC65, 0xFF8BC34A,
                                  0xFF7CB342, 0xFF689F38, 0xFF558B2F, 0xFF33691E}};
const MaterialSwatch kYellow{"yellow",
                             {0xFFFFFDE7, 0xFFFFF9C4, 0xFFFFF59D, 0xFFFFF176, 0xFFFFEE58, 0xFFFFEB3B,
                              0xFFFDD835, 0xFFFBC02D, 0xFFF9A825, 0xFFF57F17}};
const MaterialSwatch kBrown{"brown",
                            {0xFFEFEBE9, 0xFFD7CCC8, 0xFFBCAAA4, 0xFFA1887F, 0xFF8D6E63, 0xFF795548,
                             0xFF6D4C41, 0xFF5D4037, 0xFF4E342E, 0xFF3E2723}};
const MaterialSwatch kGrey{"grey",
                           {0xFFFAFAFA, 0xFFF5F5F5, 0xFFEEEEEE, 0xFFE0E0E0, 0xFFBDBDBD, 0xFF9E9E9E,
                            0xFF757575, 0xFF616161, 0xFF424242, 0xFF212121}};

// Every material swatch, here and above, keeps the same 50 ... 900 order, so index 5 is what
// `primary()` returns.
const MaterialSwatch kAmber{"amber",
                            {0xFFFFF8E1, 0xFFFFECB3, 0xFFFFE082, 0xFFFFD54F, 0xFFFFCA28, 0xFFFFC107,
                             0xFFFFB300, 0xFFFFA000, 0xFFFF8F00, 0xFFFF6F00}};
const MaterialSwatch kTeal{"teal",
                           {0xFFE0F2F1, 0xFFB2DFDB, 0xFF80CBC4, 0xFF4DB6AC, 0xFF26A69A, 0xFF009688,
                            0xFF00897B, 0xFF00796B, 0xFF00695C, 0xFF004D40}};
const MaterialSwatch kPink{"pink",
                           {0xFFFCE4EC, 0xFFF8BBD0, 0xFFF48FB1, 0xFFF06292, 0xFFEC407A, 0xFFE91E63,
                            0xFFD81B60, 0xFFC2185B, 0xFFAD1457, 0xFF880E4F}};
const MaterialSwatch kBlueGrey{"blueGrey",
                               {0xFFECEFF1, 0xFFCFD8DC, 0xFFB0BEC5, 0xFF90A4AE, 0xFF78909C, 0xFF607D8B,
                                0xFF546E7A, 0xFF455A64, 0xFF37474F, 0xFF263238}};
const MaterialSwatch kDeepPurple{"deepPurple",
                                 {0xFFEDE7F6, 0xFFD1C4E9, 0xFFB39DDB, 0xFF9575CD, 0xFF7E57C2, 0xFF673AB7,
                                  0xFF5E35B1, 0xFF512DA8, 0xFF4527A0, 0xFF311B92}};
const MaterialSwatch kOrange{"orange",
                             {0xFFFFF3E0, 0xFFFFE0B2, 0xFFFFCC80, 0xFFFFB74D, 0xFFFFA726, 0xFFFF9800,
                              0xFFFB8C00, 0xFFF57C00, 0xFFEF6C00, 0xFFE65100}};
const MaterialSwatch kCyan{"cyan",
                           {0xFFE0F7FA, 0xFFB2EBF2, 0xFF80DEEA, 0xFF4DD0E1, 0xFF26C6DA, 0xFF00BCD4,
                            0xFF00ACC1, 0xFF0097A7, 0xFF00838F, 0xFF006064}};

//                                  A100        A200        A400        A700
const AccentSwatch kTealAccent{"tealAccent", {0xFFA7FFEB, 0xFF64FFDA, 0xFF1DE9B6, 0xFF00BFA5}};
// Accent rows keep the A100, A200, A400, A700 order, so index 1 is both `primary()` and the
// fallback of `shade()`.
const AccentSwatch kLightBlueAccent{"lightBlueAccent", {0xFF80D8FF, 0xFF40C4FF, 0xFF00B0FF, 0xFF0091EA}};
const AccentSwatch kBlueAccent{"blueAccent", {0xFF82B1FF, 0xFF448AFF, 0xFF2979FF, 0xFF2962FF}};
const AccentSwatch kGreenAccent{"greenAccent", {0xFFB9F6CA, 0xFF69F0AE, 0xFF00E676, 0xFF00C853}};

// Only 100, 400 and 700 pick their own slot. 200 reaches `shades[1]` through the default branch,
// together with every unlisted number. For example, shade(500) and shade(-1) both return the A200
// value.
std::uint32_t AccentSwatch::shade(int n) const {
  switch (n) {
    case 100:
      return shades[0];
    case 400:
      return shades[2];
    case 700:
      return shades[3];
    default:
      return shades[1];
  }
}

// Index 0 holds shade 50, so shade n in 100 ... 900 sits at n / 100; for example, shade(300) is
// `shades[3]` and shade(900) is `shades[9]`, the last slot.
std::uint32_t MaterialSwatch::shade(int n) const {
  if (n == 50) return shades[0];
  // The range check and the multiple-of-100 test keep the index within 1 ... 9. Values such as 0,
  // 250, 1000 or a negative number fail the test and fall through.
  if (n >= 100 && n <= 900 && n % 100 == 0) return shades[static_cast<std::size_t>(n / 100)];
  return primary();
}

}  // namespace vc
