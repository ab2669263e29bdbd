// Swaps a skater's part models, and sets their materials, textures and colours. SkaterEdit decides what is worn.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace velmora {

class SKINS;
class SkaterEdit;
struct Prefab;

class Avater : public Component {
public:
    Handle<Object> skaterTr;   // parts are created under it
    Handle<SkaterEdit> skedi;  // the parent object's, unless set

    // Adds "_uh" to hair under a hat and "_in" to an inner under an outer. Without such a model, the part stays as it
    // is.
    void ReplaceModel(const std::string& key, std::string name);
    // These three answer whether anything changed.
    bool ChangeHairUh(bool isuh);
    bool ChangeInrIn(bool isin);
    bool RemoveItem(const std::string& key);

    // These do nothing to a part that is not worn, or a slot that it lacks. "person" is the body.
    void ChangeMaterial(std::string_view key, MaterialPtr material);
    void ChangeTexture(std::string_view key, TexturePtr texture, int numMat);
    void ChangeColor(std::string_view key, Color color, int numMat);
    void SyncHigeColor();

    // Of the first slot; "" without one.
    std::string GetTextureName(std::string_view key) const;
    // "" when none is worn.
    std::string CurrentModel(std::string_view key) const;

    static std::shared_ptr<const Prefab> LoadGoPfb(std::string_view path);

private:
    void onCreate() override;

    SKINS& skins() const;
    Material* ownMaterial(std::string_view key, int numMat);
    void tint(std::string_view key, Color color, int numMat);
    bool changeSuffix(const std::string& key, std::string_view suffix, bool isWanted);
    bool destroyPart(const std::string& key);

    // It starts with the parts that come with the first body.
    std::map<std::string, std::string, std::less<>> currentModels_{
        {"face", "face_m1"}, {"hair", "hair_m3"}, {"inr", "inr_m2_m"}, {"pants", "pants_m4_m"}, {"shoes", "shoes_m0"}};
};

}  // namespace velmora
