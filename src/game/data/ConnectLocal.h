// Moves the player's progress between DB and the encrypted store. It sits on the "Connector" object beside Connect.
//
// The savers that answer a bool store all their keys or none, and say which.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ConnectLocal final : public Component {
public:
    // Stores a new player's whole state.
    bool AllSetZDB();
    // False when no player is saved, or when some of the save can't be read. Then DB and the store are untouched, so
    // that the save is still whole once the cause is put right.
    bool GetFromZDB();
    // Records a completed login.
    void UpdateLoginData();

    // When the save fails, the player gets the coins back.
    void SaveUnlockWear();
    void SaveCoin();
    bool SaveTrick();
    bool SaveX();
    bool SaveUnlockJib();
};

}  // namespace velmora
