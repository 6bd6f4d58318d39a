#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/widget/render_texture.h"
#include "shell/singleton.h"

namespace sb {

/// The record of one play-through: what the player chose in each level, read back wherever the couple or their
/// things are drawn again. A choice is an item number from 1, or 0 for none. Nothing here outlives the run.
class DataManager : public Singleton<DataManager> {
 public:
  static constexpr int kMacaronCount = 50;

  // The captured pictures of the look.
  static constexpr int kFacePicture = 0;
  static constexpr int kGownPicture = 1;
  using LookPictures = std::array<Ref<RenderTexture>, 2>;

  /// The pieces of a text between the delimiters, without the empty ones.
  static std::vector<std::string> getStringVector(std::string_view text, std::string_view delimiter);

  // The face

  int getTongKongMUVGAME() const { return pupils_; }
  void setTongKongMUVGAME(int item) { pupils_ = item; }
  int getYanYingMUVGAME() const { return eyeShadow_; }
  void setYanYingMUVGAME(int item) { eyeShadow_ = item; }
  int getJieMaoMUVGAME() const { return lashes_; }
  void setJieMaoMUVGAME(int item) { lashes_ = item; }
  int getMeiBiMUVGAME() const { return brows_; }
  void setMeiBiMUVGAME(int item) { brows_ = item; }
  int getSaiHongMUVGAME() const { return blush_; }
  void setSaiHongMUVGAME(int item) { blush_ = item; }
  int getKouHongMUVGAME() const { return lipstick_; }
  void setKouHongMUVGAME(int item) { lipstick_ = item; }

  // Hair, jewels and outfit

  int getTouFaMUVGAME() const { return hair_; }
  void setTouFaMUVGAME(int item) { hair_ = item; }
  int getErHuanMUVGAME() const { return earrings_; }
  void setErHuanMUVGAME(int item) { earrings_ = item; }
  int getXiangLianMUVGAME() const { return necklace_; }
  void setXiangLianMUVGAME(int item) { necklace_ = item; }
  int getTouShiMUVGAME() const { return headOrnament_; }
  void setTouShiMUVGAME(int item) { headOrnament_ = item; }
  int getLianYiMUVGAME() const { return dress_; }
  void setLianYiMUVGAME(int item) { dress_ = item; }
  int getXieZiMUVGAME() const { return shoes_; }
  void setXieZiMUVGAME(int item) { shoes_ = item; }
  int getShouNaMUVGAME() const { return handItem_; }
  void setShouNaMUVGAME(int item) { handItem_ = item; }

  // The suit and the gown

  int get_gk2_nan_buliao_yanse() const { return suitCloth_; }
  void set_gk2_nan_buliao_yanse(int item) { suitCloth_ = item; }
  int get_gk2_nv_shangyi_yangshi() const { return bodice_; }
  void set_gk2_nv_shangyi_yangshi(int item) { bodice_ = item; }
  int get_gk2_nv_xiayi_yangshi() const { return skirt_; }
  void set_gk2_nv_xiayi_yangshi(int item) { skirt_ = item; }
  int get_gk2_nv_penqi() const { return gownColour_; }
  void set_gk2_nv_penqi(int item) { gownColour_ = item; }
  int get_gk2_nv_huawen() const { return gownPattern_; }
  void set_gk2_nv_huawen(int item) { gownPattern_ = item; }
  int get_gk2_nv_qunsha() const { return veil_; }
  void set_gk2_nv_qunsha(int item) { veil_ = item; }
  int get_gk2_nv_zhuangshi() const { return gownDecoration_; }
  void set_gk2_nv_zhuangshi(int item) { gownDecoration_ = item; }

  // The bouquet

  int get_gk3_hua_baozhuang() const { return bouquetWrapping_; }
  void set_gk3_hua_baozhuang(int item) { bouquetWrapping_ = item; }
  int get_gk3_hua_zhuangshi() const { return bouquetDecoration_; }
  void set_gk3_hua_zhuangshi(int item) { bouquetDecoration_ = item; }

  // The rings

  int get_gk5_jiezhi_nan() const { return groomsRing_; }
  void set_gk5_jiezhi_nan(int item) { groomsRing_ = item; }
  int get_gk5_jiezhi_nv() const { return bridesRing_; }
  void set_gk5_jiezhi_nv(int item) { bridesRing_ = item; }

  // The dessert table

  int get_gk4_dangao_sesu() const { return icing_; }
  void set_gk4_dangao_sesu(int item) { icing_ = item; }
  int get_gk4_dangao_biaohua() const { return piping_; }
  void set_gk4_dangao_biaohua(int item) { piping_ = item; }
  int get_gk4_dangao_naiyou() const { return cream_; }
  void set_gk4_dangao_naiyou(int item) { cream_ = item; }
  int get_gk4_dangao_shuiguo() const { return fruit_; }
  void set_gk4_dangao_shuiguo(int item) { fruit_ = item; }
  int get_gk4_dangao_zhuangshi() const { return cakeTopping_; }
  void set_gk4_dangao_zhuangshi(int item) { cakeTopping_ = item; }
  int get_gk4_dengguang() const { return lights_; }
  void set_gk4_dengguang(int item) { lights_ = item; }
  int get_gk4_makalong_zhuangshi() const { return towerOrnament_; }
  void set_gk4_makalong_zhuangshi(int item) { towerOrnament_ = item; }
  /// The macaron of each cell of the tower.
  std::vector<int> get_gk4_makalong_zhuangshi_vec() const { return macarons_; }
  void set_gk4_makalong_zhuangshi_vec(std::vector<int> macarons) { macarons_ = std::move(macarons); }

  // Garments that no level offers a choice of

  int getShangYiMUVGAME() const { return 1; }
  int getXiaYiMUVGAME() const { return 0; }
  int getQunShaMUVGAME() const { return 0; }
  int getHuaWenMUVGAME() const { return 0; }
  int getShangYiYanSeMUVGAME() const { return 0; }
  int getXiaYiYanSeMUVGAME() const { return 0; }
  int getZhuangShiMUVGAME() const { return 0; }

  // The course of the run

  /// Whether the home screen has been built yet.
  bool getFirstHome() const { return firstHome_; }
  void setFirstHome(bool built) { firstHome_ = built; }
  /// The map building last entered, 1 to 6.
  int getLastRoomMUVGAME() const { return lastRoom_; }
  void setLastRoomMUVGAME(int building) { lastRoom_ = building; }
  LookPictures getSaveFaceMUVGAME() const { return lookPictures_; }
  void setSaveFaceMUVGAME(LookPictures pictures) { lookPictures_ = std::move(pictures); }
  void onClearSaveFaceMUVGAME(int picture) { lookPictures_.at(picture) = nullptr; }

  // Ads and promoted apps

  /// Whether the player has closed the banner on this screen.
  bool getBannerClose() const { return bannerClosed_; }
  void setBannerClose(bool closed) { bannerClosed_ = closed; }
  /// Whether the second ad network has a full-screen ad loaded.
  bool getIsATInterstitialSuccess() const { return secondNetworkLoaded_; }
  void setIsATInterstitialSuccess(bool loaded) { secondNetworkLoaded_ = loaded; }
  /// The package names of the installed apps.
  std::vector<std::string> getAppList() const { return installedApps_; }
  void setAppList(std::vector<std::string> packages) { installedApps_ = std::move(packages); }
  /// Whether all the lists of promoted apps have been answered.
  bool getISAPPQUEST() const { return appListsAnswered_; }
  void setISAPPQUEST(bool answered) { appListsAnswered_ = answered; }

 private:
  int pupils_ = 1;
  int eyeShadow_ = 0;
  int lashes_ = 0;
  int brows_ = 0;
  int blush_ = 0;
  int lipstick_ = 0;
  int hair_ = 1;
  int earrings_ = 0;
  int necklace_ = 0;
  int headOrnament_ = 0;
  int dress_ = 0;
  int shoes_ = 1;
  int handItem_ = 1;
  int suitCloth_ = 0;
  int bodice_ = 0;
  int skirt_ = 0;
  int gownColour_ = 0;
  int gownPattern_ = 0;
  int veil_ = 0;
  int gownDecoration_ = 0;
  int bouquetWrapping_ = 0;
  int bouquetDecoration_ = 0;
  int groomsRing_ = 1;
  int bridesRing_ = 1;
  int icing_ = 1;
  int piping_ = 1;
  int cream_ = 1;
  int fruit_ = 1;
  int cakeTopping_ = 1;
  int lights_ = 1;
  int towerOrnament_ = 1;
  std::vector<int> macarons_ = std::vector<int>(kMacaronCount, 1);

  bool firstHome_ = false;
  int lastRoom_ = 1;
  LookPictures lookPictures_;

  bool bannerClosed_ = false;
  bool secondNetworkLoaded_ = false;
  std::vector<std::string> installedApps_;
  bool appListsAnswered_ = false;
};

/// Short for the one record.
inline DataManager& playThrough() {
  return *DataManager::getInstance();
}

}  // namespace sb
