#pragma once
// Skin data: packages, the description reader, the object and control descriptions, the skin
// data component and the texts table. Clients include this header.

#include "skin/CompressedSkinList.h"
#include "skin/CompressedStoredSkin.h"
#include "skin/ResourceStrData.h"
#include "skin/SkinContent.h"
#include "skin/SkinControls.h"
#include "skin/SkinData.h"
#include "skin/SkinDataBroadcast.h"
#include "skin/SkinDescription.h"
#include "skin/SkinMessages.h"
#include "skin/SkinObjects.h"
#include "skin/SkinPackage.h"
#include "skin/SkinSingletons.h"
#include "skin/SkinValues.h"
