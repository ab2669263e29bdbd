// Moves one named field from the store's first form to the current one. Nothing converts by itself.
//
// A field that can't be read throws and stays as it was. An absent one is passed over, and a vector that lacks a
// component is dropped.
#pragma once

#include <string_view>

#include "game/data/store/Bytes.h"

namespace velmora::ZDConvertToV2 {

// The encrypted conversions need this first.
void SetV14Key(const Bytes& key);

void ConvertEncString(std::string_view fieldName);
void ConvertEncInt(std::string_view fieldName);
void ConvertEncFloat(std::string_view fieldName);
void ConvertEncBytes(std::string_view fieldName);
void ConvertEncBool(std::string_view fieldName);
void ConvertEncGuid(std::string_view fieldName);
void ConvertEncVector2(std::string_view fieldName);
void ConvertEncVector3(std::string_view fieldName);
void ConvertEncVector4(std::string_view fieldName);

void ConvertGuid(std::string_view fieldName);
void ConvertVector2(std::string_view fieldName);
void ConvertVector3(std::string_view fieldName);
void ConvertVector4(std::string_view fieldName);

}  // namespace velmora::ZDConvertToV2
