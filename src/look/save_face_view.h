#pragma once

#include "toolkit/drag/drop_view.h"

namespace sb {

/// The base of every view that shows the couple or their keepsakes. Each painter reads one choice of the play-through
/// and puts the matching picture on the nodes below the view, passing over those that the scene does not have.
/// `effect` adds the sparkle of a fresh choice.
class SaveFaceView : public DropView {
 public:
  // The couple

  void addTongKongMUVGAME(bool effect);
  void addTouFaMUVGAME(bool effect);
  void addXiangLianMUVGAME(bool effect);
  void addErHuanMUVGAME(bool effect);
  void addTouShiMUVGAME(bool effect);
  void addLianYiMUVGAME(bool effect);
  void addXieMUVGAME(bool effect);
  void addShouNaMUVGAME(bool effect);
  void addLiFu(bool effect);
  /// Hair and jewels as chosen so far, without effects.
  void redrawHead();
  /// The whole bride as chosen so far, her painted face included, without effects. Once for each view.
  void redrawBride();

  // The face and the gown, which are painted by hand and so kept as pictures

  /// Keeps picture 0, the node "face", or 1, the node "hunsha".
  void onSaveFaceMUVGAME(int index);
  /// Puts a kept picture on the bride; false if there is none.
  bool addSaveFaceMUVGAME(int index);

  // The gown in the making

  void addGK2ShangYiYangShiMUVGAME();
  void addGK2XiaYiYangShiMUVGAME();
  void addGK2QunShaMUVGAME();
  void addGK2ZhuangShiMUVGAME();

  // The bouquet

  void addGK3BaoZhuangMUVGAME();
  void addGK3ZhuangShiMUVGAME();

  // The dessert table

  void addGK4DanGaoSeSu();
  void addGK4DanGaoBiaoHua();
  void addGK4DanGaoNaiYou();
  void addGK4DanGaoShuiGuo();
  void addGK4DanGaoZhuangShi();
  /// All five parts of the cake.
  void redrawCake();
  void addGK4DengGuang(bool effect);
  void addGK4MaKaLong();
  void addGK4MaKaLongZhuangShi();

  // The rings

  void addGK5JieZhiNan(bool effect);
  void addGK5JieZhiNv(bool effect);

 private:
  Node* bridePart(std::string_view name) const { return find(find(this, "nv"), name); }
  Node* cakePart(std::string_view name) const { return find(find(this, "dangao"), name); }
  void showRing(std::string_view prefix, int ring, bool effect);
};

}  // namespace sb
