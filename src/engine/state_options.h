#pragma once
// Options that refine the build for the selected character, the two reaction switches and the
// application frame's own variables. None of them is in the build record, so every run starts from
// these values; a character's options keep their values while another character is selected.
#include <string>

namespace vc {

struct ReactionSwitches {
  bool aggravateOn = false;
  bool spreadOn = false;

  bool operator==(const ReactionSwitches&) const = default;
};

// Passives, constellations, burst states and stack counts, in the order of the characters.
struct CharacterOptions {
  // Ganyu.
  bool ganyuundividedheartOn = false;
  bool ganyuharmonyOn = false;
  bool ganyuc1On = false;

  // Yoimiya.
  int yoimiyatricksstack = 0;
  bool yoimiyasummerscorchOn = false;  // never written: a constant of the build
  bool yoimiyabonfiresOn = false;

  // Ayaka.
  bool ayakaamatsumiOn = false;
  bool ayakakantenOn = false;
  bool ayakacryoinfusionOn = false;
  bool ayakac4On = false;
  bool ayakac6On = false;

  // Raiden.
  bool raidenc2On = false;
  int raidenqresolvestack = 0;

  // Hu Tao.
  bool hutaoc2On = false;
  bool hutaoc6On = false;
  bool hutaoeparamitaOn = false;

  // Eula.
  bool eulac1On = false;
  bool eulac4On = false;
  bool eulaegrimheart1On = false;
  bool eulaegrimheart2On = false;
  int eulaegrimheartstack = 1;
  int eulaqglacialstack = 0;

  // Itto.
  bool ittoqroyaldescentOn = false;
  bool ittobloodlineOn = false;
  bool ittoc6On = false;

  // Xiao.
  bool xiaoqbaneOn = false;
  int xiaoconquerorofevilpercent = 25;
  int xiaodissolutioneonpercent = 0;

  // Zhongli.
  int zhongliresonantwavesstack = 1;
  double zhonglinormalatkhpratio = 1.39;  // never written: a constant of the build
  double zhongliehpratio = 1.9;           // never written: a constant of the build
  double zhongliqhpratio = 33.0;          // never written: a constant of the build

  // Yae.
  bool yaec2On = false;
  bool yaec4On = false;
  bool yaec6On = false;
  int yaeesesshousakuralv = 1;

  // Ayato.
  bool ayatoc1On = false;
  bool ayatoc2On = false;
  bool ayatoc6On = false;
  bool ayatoqsuiyuuOn = false;
  int ayatoenamisenstack = 4;

  // Xiangling.
  bool xianglingsuperhotOn = true;
  bool xianglingc1On = true;
  bool xianglingc2On = true;
  bool xianglingc6On = true;

  // Xingqiu.
  bool xingqiubladesOn = true;
  bool xingqiuc2On = true;
  bool xingqiuc4On = true;

  // Yelan.
  int yelanpartynum = 1;
  bool yelanadaptOn = false;
  int yelanadaptseconds = 0;
  double yelanadaptpercent = 1.0;
  bool yelanc2On = false;
  bool yelanc4On = false;
  int yelanc4enemycount = 1;
  bool yelanc6On = false;

  // Kokomi.
  bool kokomiqnereidsOn = false;
  bool kokomic1On = false;
  bool kokomic2On = false;
  bool kokomic6On = false;

  // Tighnari.
  bool tighnarikeensightOn = false;
  bool tighnaric1On = false;
  bool tighnaric2On = false;
  bool tighnaric4p1On = false;
  bool tighnaric4p2On = false;
  bool tighnaric6On = false;

  // Nilou.
  bool nilouc1On = false;
  bool nilouc2On = false;
  bool nilouc4On = false;
  bool nilouc6On = false;
  bool niloudancingpetalsOn = true;
  bool niloudreamydanceOn = true;

  // Cyno.
  bool cynoc2On = false;
  int cynoc2stack = 1;
  bool cynoqwolfsswiftnessOn = true;
  bool cynofeatherfallOn = true;
  bool cynoninebowsOn = true;

  // Nahida.
  bool nahidaqillusoryheartOn = true;
  int nahidaqpyrocount = 0;
  bool nahidacompassionOn = true;
  bool nahidauseownemOn = true;
  int nahidapartyhighestem = 0;
  int nahidac4enemycount = 1;
  bool nahidac4On = false;
  bool nahidac6On = false;

  // Keqing.
  bool keqingelectroinfusionOn = true;
  bool keqingdignityOn = true;
  bool keqingc1On = false;
  bool keqingc4On = false;
  bool keqingc6On = false;
  int keqingc6stack = 1;

  // Fischl.
  bool fischlstellarpredatorOn = true;
  bool fischlsinfulhexOn = true;
  bool fischlc1On = true;
  bool fischlc2On = true;
  bool fischlc4On = true;
  bool fischlc6On = true;

  // Wanderer.
  bool wandererjadepyroOn = false;
  bool wandererjadecryoOn = false;
  bool wanderergalesOn = true;
  bool wandererc1On = false;
  bool wandererc2On = false;
  int wandererc2stack = 0;
  bool wandererc6On = false;

  // Alhaitham.
  int alhaithamemirrornum = 0;
  bool alhaithammysteriesOn = true;
  bool alhaithamc2On = false;
  int alhaithamc2stack = 1;
  bool alhaithamc4On = false;
  int alhaithamc4stack = 1;
  bool alhaithamc6On = false;

  // Dehya.
  bool dehyac1On = false;
  bool dehyac2On = false;
  bool dehyac6On = false;
  int dehyac6stack = 1;

  // Noelle.
  bool noelleqsweepingOn = true;
  bool noellec2On = true;
  bool noellec4On = true;
  bool noellec6On = true;

  // Jean.
  bool jeanwindcompanionOn = true;
  bool jeanc1On = false;
  bool jeanc4On = false;

  // Baizhu.
  bool baizhufivefortunes1On = false;
  bool baizhufivefortunes2On = true;
  bool baizhuc2On = false;
  bool baizhuc4On = false;
  bool baizhuc6On = false;

  bool operator==(const CharacterOptions&) const = default;
};

// Version and notices, unreleased-content mode, the damage card's rating and note, and the UID
// of the import dialog.
struct AppFrameVariables {
  std::string appversion = "2.9";  // never written
  std::string serverversion = "2.9";
  bool newversionOn = false;
  std::string notificationemergency = "";
  std::string notificationhistory = "";
  bool unreleasedmodeOn = false;
  std::string ratingresult = "SSS";
  std::string allpt = "999";
  std::string stat1pt = "0";
  std::string stat2pt = "0";
  std::string stat3pt = "0";
  std::string stat4pt = "0";
  std::string stat5pt = "0";
  std::string cardnote = "";
  std::string uid = "";

  bool operator==(const AppFrameVariables&) const = default;
};

struct OptionInputs : ReactionSwitches, CharacterOptions, AppFrameVariables {
  bool operator==(const OptionInputs&) const = default;
};

}  // namespace vc
