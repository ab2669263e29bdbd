/*
 * Calls the registration of each area of content in turn. Game's constructor runs it once its
 * Launch exists and before it loads the first scene, so that whatever the scene asks for by then
 * has a maker.
 */
#include "content/Content.h"

#include "content/amusement/Amusement.h"
#include "content/jibs/JibKinds.h"
#include "content/park/City.h"
#include "content/park/EditorPictures.h"
#include "content/park/Finishes.h"
#include "content/park/MissionPictures.h"
#include "content/park/PickPictures.h"
#include "content/park/Posters.h"
#include "content/park/Sea.h"
#include "content/skater/OutfitPictures.h"
#include "content/skater/Wardrobe.h"
#include "content/skater/clips/SkaterClips.h"
#include "content/sounds/Sounds.h"

namespace velmora {

void RegisterContent() {
    RegisterWardrobe();
    RegisterOutfitPictures();
    RegisterFinishes();
    RegisterPosters();
    RegisterCity();
    RegisterSea();
    RegisterMissionPictures();
    RegisterPickPictures();
    RegisterEditorPictures();
    RegisterJibs();
    RegisterSounds();
    RegisterSkaterClips();
    RegisterAmusement();
}

}  // namespace velmora
