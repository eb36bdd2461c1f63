#pragma once

namespace vc {

// The enemy's resistance per damage type after every active reduction (integer percent, may be
// negative or above 100), and the damage multiplier each resistance gives (see enemyresvtores).
// The initial 10.0 multipliers are never read: the first stat pass replaces them.
struct EnemyResValues {
  int enemyphysicalres = 10;
  int enemypyrores = 10;
  int enemyhydrores = 10;
  int enemydendrores = 10;
  int enemyelectrores = 10;
  int enemyanemores = 10;
  int enemycryores = 10;
  int enemygeores = 10;

  double enemyphysicalresmult = 10.0;
  double enemypyroresmult = 10.0;
  double enemyhydroresmult = 10.0;
  double enemydendroresmult = 10.0;
  double enemyelectroresmult = 10.0;
  double enemyanemoresmult = 10.0;
  double enemycryoresmult = 10.0;
  double enemygeoresmult = 10.0;
  bool operator==(const EnemyResValues&) const = default;
};

}  // namespace vc
