// A skater's outfit: holds the outfit grid, and dresses the body model from it.
//
// Outfit strings come from other players, so none of them can fail: what can't be put on gives way to the default.
// Rows are outfit::Row, and must exist.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/skater/Outfit.h"
#include "game/skater/SKINS.h"

namespace velmora {

class Avater;
class Skater;

class SkaterEdit : public Component {
public:
    // The part key of each row, and then of the tattoo.
    static constexpr std::array<std::string_view, outfit::kRowCount + 1> NameBoxes{
        "person", "hat", "face", "hair", "inr", "out", "pants", "shoes", "board", "sox", "ew", "maskear", "tattoo"};
    static constexpr std::array<std::string_view, 5> namePfbPersons{"person_man_body", "person_women_body",
                                                                    "person_skeleton", "person_robot", "person_bear"};

    // ---- Set on the object ----

    Handle<Skater> skater;
    bool IsUI = false;  // it dresses the preview skater of a screen
    Handle<Object> goPerson;
    std::vector<Handle<SkinnedMeshRenderer>> arySmrDefaults;  // hair, face, inner, pants, shoes
    std::vector<MaterialPtr> aryMatsShirts;                   // by print
    std::vector<MaterialPtr> aryMatsPants;
    std::vector<MaterialPtr> aryMatsDeck;          // for the painted decks, and for the bare one
    std::vector<std::vector<Color>> aryColorThms;  // by outfit::Palette

    Outfit WearInfoes = kDefaultOutfit;
    Handle<Avater> avater;

    // Binds the first body and its parts. Call it before anything else; further calls only reset the grid.
    void SetSkater();
    SKINS& GetSkins() { return skins_; }
    template <class T>
    T* GetComponentByModel() const {
        return goPerson->Get<T>();
    }
    void SetPose();

    // ---- Whole outfits ----

    std::string GetStrData() const { return OutfitText(WearInfoes); }
    // Puts on a string of any form. `isOldRandom` varies one of the oldest form.
    void SetAllTexStr(std::string_view strData, bool isOldRandom);
    void DeployStrData(std::string_view strData, bool isWearing);
    void ConvertOldData(std::string_view strold, bool isRandom);
    void SetRandomWear(bool isWearing);
    void resetWearInfo() { WearInfoes = kDefaultOutfit; }

    // Answers whether a new body was built, which then needs ReWearing.
    bool ChangePerson(int toN, int fromN, bool forceFull);
    void ReWearing();

    // ---- One row; each records what it does in the grid ----

    void SetItem(int indMain, int indSelect, int size, int type, int gala);
    void ChangeGala(int mainIndex, int selectIndex, int idGala);
    void ChangeColor(int mainIndex, int selectIndex, int colorIndex, int galaIndex, int numMat);
    void RemoveItem(int mainIndex);

    // A number outside the row's palette gives the row's default colour.
    Color getColor(int indMain, int indSelect, int indOpt, int indGala) const;

    // Null when there is none.
    static TexturePtr LoadTexture(std::string_view path);

private:
    bool isHuman() const { return outfit::IsHuman(WearInfoes[outfit::kPerson].item); }
    bool isBodyFull(int indSelect) const;
    bool wearsFullBody() const { return goPerson->name.ends_with("_full"); }
    std::string sexOf(int row) const;

    void putOutfitOn();
    void buildBody(const std::string& name);
    void wearRow(int row);

    void ChangeItem(const std::string& sex, int mainIndex, int selectIndex, int size, int type);
    int getIndFaceHige(int ind, const std::string& sex);
    std::string getTpPutHood(int mainIndex, int selectIndex, const std::string& stem, int type);

    void ChangeTexture(int mainIndex, std::string_view pathInResources, int numMat = 0);
    void changeTattoo(int tattoo);
    void changeLogo(int row, int logo);
    void changeCloth(int row, const std::vector<MaterialPtr>& materials, int print);
    void colorCreature(int body, int colorIndex);
    void recolor(int row);
    void restoreInner();
    int colorWithin(int palette, int row, int colorIndex) const;

    SKINS skins_;
};

}  // namespace velmora
