#pragma once

namespace vc {

// Talent multipliers of the selected character: the talent-multiplier stage copies its rows of the
// talent tables, at the current talent levels, into these variables; the damage, heal, shield and
// stat rows read them. A pass writes only the variables of the selected character's branch (and the
// shared ones that branch has rows for); all others keep the value of the last pass that wrote them.
// Each holds one talent value in the unit of its row (% of a stat, DMG bonus %, flat amount ...).
// Raiden's transcendencebuff and eula's Icetide RES decrease live in FrameValues: the pass's frame
// writes them first for the stages that run before this one.

struct TalentMultipliers {
  // Shared by every character whose table has the row.
  double normalatk1hitratio = 0.0;
  double normalatk2hitratio = 0.0;
  double normalatk3hitratio = 0.0;
  double normalatk4hitratio = 0.0;
  double normalatk5hitratio = 0.0;
  double normalatk6hitratio = 0.0;
  double chargedatkratio = 0.0;
  double plungeratio = 0.0;
  double lowplungeratio = 0.0;
  double highplungeratio = 0.0;
  double aimshootratio = 0.0;
  // Claymore charged attack: each spinning hit, and the final hit.
  double chargedatkspinningratio = 0.0;
  double chargedatkfinalratio = 0.0;

  // Yoimiya.
  double yoimiyachargedaimshootratio = 0.0;
  double yoimiyakindlingarrowratio = 0.0;
  double yoimiyaefiredancebonus = 0.0;
  double yoimiyaqryukinratio = 0.0;
  double yoimiyaqaurousblazeratio = 0.0;

  // Ganyu.
  double ganyuchargedaimshootratio = 0.0;
  double ganyufrostflakeratio = 0.0;
  double ganyufrostflakebloomratio = 0.0;
  double ganyueqilinratio = 0.0;
  double ganyueqilinhpratio = 0.0;
  double ganyuqcelestialshowerratio = 0.0;

  // Ayaka.
  double ayakaehyoukaratio = 0.0;
  double ayakaqsoumetsucuttingratio = 0.0;
  double ayakaqsoumetsubloomratio = 0.0;

  // Raiden.
  double raidenetranscendenceratio = 0.0;
  double raidenetranscendencecoratio = 0.0;
  double raidenqhitotachiratio = 0.0;
  double raidenqmusou1hitratio = 0.0;
  double raidenqmusou2hitratio = 0.0;
  double raidenqmusou3hitratio = 0.0;
  double raidenqmusou4hitratio = 0.0;
  double raidenqmusou5hitratio = 0.0;
  double raidenqmusouchargedatkratio = 0.0;
  double raidenqmusouplungeratio = 0.0;
  double raidenqmusoulowplungeratio = 0.0;
  double raidenqmusouhighplungeratio = 0.0;
  double raidenqresolveinitbonus = 0.0;
  double raidenqresolvebonus = 0.0;
  double raidenqenergyrestorationbase = 0.0;

  // Hutao.
  double hutaoebloodblossomratio = 0.0;
  double hutaoqspiritsootherratio = 0.0;
  double hutaoqspiritsootherlowhpratio = 0.0;

  // Eula.
  double eulaeicetidepressratio = 0.0;
  double eulaeicetideholdratio = 0.0;
  double eulaeicewhirlbrandratio = 0.0;
  double eulaqglacialilluminationratio = 0.0;
  double eulaqlightfallbaseratio = 0.0;
  double eulaqlightfallperstackratio = 0.0;

  // Itto.
  double ittokesagiricomboratio = 0.0;
  double ittokesagirifinalratio = 0.0;
  double ittosaichimonjiratio = 0.0;
  double ittoeakaushiratio = 0.0;

  // Xiao.
  double xiaoelemniscaticratio = 0.0;

  // Zhongli.
  double zhongliestelepressratio = 0.0;
  double zhongliesteleholdratio = 0.0;
  double zhonglieresonanceratio = 0.0;
  double zhonglieshieldbaseabsorption = 0.0;
  double zhonglieadditionalshieldabsorption = 0.0;
  double zhongliqplanetbefallratio = 0.0;

  // Yae.
  double yaeesesshousakuraratio = 0.0;
  double yaeqtenkokenshinratio = 0.0;
  double yaeqtenkothunderboltratio = 0.0;

  // Ayato.
  double ayatoeshunsuiken1hitratio = 0.0;
  double ayatoeshunsuiken2hitratio = 0.0;
  double ayatoeshunsuiken3hitratio = 0.0;
  double ayatoewaterillusionratio = 0.0;
  double ayatoqbloomwaterratio = 0.0;

  // Xiangling.
  double xianglingeguobaratio = 0.0;
  double xianglingqpyronado1hitratio = 0.0;
  double xianglingqpyronado2hitratio = 0.0;
  double xianglingqpyronado3hitratio = 0.0;
  double xianglingqpyronadoratio = 0.0;

  // Xingqiu.
  double xingqiuerainscreen1hitratio = 0.0;
  double xingqiuerainscreen2hitratio = 0.0;
  double xingqiuqraincutterratio = 0.0;

  // Yelan.
  double yelanchargedaimshootratio = 0.0;
  double yelanbreakthroughbarbratio = 0.0;
  double yelanelifelineratio = 0.0;
  double yelanqdepthclarionratio = 0.0;
  double yelanqexquisitethrowratio = 0.0;

  // Tartaglia.
  double tartagliachargedaimshootratio = 0.0;
  double tartagliariptideflashratio = 0.0;
  double tartagliariptideburstratio = 0.0;
  double tartagliaestancechangeratio = 0.0;
  double tartagliaeragingtide1hitratio = 0.0;
  double tartagliaeragingtide2hitratio = 0.0;
  double tartagliaeragingtide3hitratio = 0.0;
  double tartagliaeragingtide4hitratio = 0.0;
  double tartagliaeragingtide5hitratio = 0.0;
  double tartagliaeragingtide6hitratio = 0.0;
  double tartagliaeragingtidechargedatkratio = 0.0;
  double tartagliaeriptideslashratio = 0.0;
  double tartagliaqhavocmeleeratio = 0.0;
  double tartagliaqhavocrangedratio = 0.0;
  double tartagliaqriptideblastratio = 0.0;

  // Kokomi.
  double kokomiekurageratio = 0.0;
  double kokomiekurageregenratio = 0.0;
  double kokomiekurageregenplus = 0.0;
  double kokomiqnereidsratio = 0.0;
  double kokomiqnormalatkbonus = 0.0;
  double kokomiqchargedatkbonus = 0.0;
  double kokomiqkuragebonus = 0.0;
  double kokomiqregenratio = 0.0;
  double kokomiqregenplus = 0.0;

  // Tighnari.
  double tighnarichargedaimshootratio = 0.0;
  double tighnariwreatharrowratio = 0.0;
  double tighnariclusterbloomratio = 0.0;
  double tighnarievijnanamineratio = 0.0;
  double tighnariqtanglevineratio = 0.0;
  double tighnariqsecondarytanglevineratio = 0.0;

  // Nilou.
  double nilouehaftkarsvarratio = 0.0;
  double nilouesworddance1hitratio = 0.0;
  double nilouesworddance2hitratio = 0.0;
  double nilouewhirlingsteps1hitratio = 0.0;
  double nilouewhirlingsteps2hitratio = 0.0;
  double niloueluminousillusionratio = 0.0;
  double nilouewaterwheelratio = 0.0;
  double nilouqabzendegiratio = 0.0;
  double nilouqlingeringaeonratio = 0.0;

  // Cyno.
  double cynoechasmicsoulfarerratio = 0.0;
  double cynoemortuaryriteratio = 0.0;

  // Nahida.
  double nahidaepressratio = 0.0;
  double nahidaeholdratio = 0.0;
  double nahidaetrikarmaatkratio = 0.0;
  double nahidaetrikarmaemratio = 0.0;
  double nahidaq1pyrobonus = 0.0;
  double nahidaq2pyrobonus = 0.0;

  // Keqing.
  double keqingestilettoratio = 0.0;
  double keqingeslashingratio = 0.0;
  double keqingethunderclapratio = 0.0;
  double keqingqfirstattackratio = 0.0;
  double keqingqconsecutiveslashratio = 0.0;
  double keqingqlastattackratio = 0.0;

  // Fischl.
  double fischlchargedaimshootratio = 0.0;
  double fischleozratio = 0.0;
  double fischleozsummoningratio = 0.0;
  double fischlqfallingthunderratio = 0.0;

  // Wanderer.
  double wandererehanegaratio = 0.0;
  double wandererefushoudanratio = 0.0;
  double wandereretoufukairatio = 0.0;
  double wandererqkyougenratio = 0.0;

  // Alhaitham.
  double alhaithamerushatkratio = 0.0;
  double alhaithamerushemratio = 0.0;
  double alhaithamemirroratkratio = 0.0;
  double alhaithamemirroremratio = 0.0;
  double alhaithamqfieldatkratio = 0.0;
  double alhaithamqfieldemratio = 0.0;

  // Dehya.
  double dehyaeindomitableflameratio = 0.0;
  double dehyaerangingflameratio = 0.0;
  double dehyaefieldatkratio = 0.0;
  double dehyaefieldhpratio = 0.0;
  double dehyaqfistatkratio = 0.0;
  double dehyaqfisthpratio = 0.0;
  double dehyaqincinerationatkratio = 0.0;
  double dehyaqincinerationhpratio = 0.0;

  // Noelle.
  double noelleebreastplateratio = 0.0;
  double noelleebreastplateabsorption = 0.0;
  double noelleebreastplateabsorptionfix = 0.0;
  double noelleebreastplatehealing = 0.0;
  double noelleebreastplatehealingfix = 0.0;
  double noelleqsweepingburstratio = 0.0;
  double noelleqsweepingskillratio = 0.0;
  double noelleqsweepingatkbonus = 0.0;

  // Jean.
  double jeanegalebladeratio = 0.0;
  double jeanqdandelionburstratio = 0.0;
  double jeanqdandelionfieldratio = 0.0;
  double jeanqfieldactivationhealing = 0.0;
  double jeanqfieldactivationhealingfix = 0.0;
  double jeanqcontinuousregen = 0.0;
  double jeanqcontinuousregenfix = 0.0;

  // Baizhu.
  double baizhuediagnosisratio = 0.0;
  double baizhuediagnosishealing = 0.0;
  double baizhuediagnosishealingfix = 0.0;
  double baizhuqspiritveinratio = 0.0;
  double baizhuqshieldabsorption = 0.0;
  double baizhuqshieldabsorptionfix = 0.0;
  double baizhuqshieldhealing = 0.0;
  double baizhuqshieldhealingfix = 0.0;

  bool operator==(const TalentMultipliers&) const = default;
};

}  // namespace vc
