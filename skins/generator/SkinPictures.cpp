/*
 * Keeps the active pictures in the order they were added and finds them by file name, so a
 * picture's index is its position in that list. BuildPictures runs the build parts one after
 * another on one SkinPictures, and that call order fixes every index.
 */
#include "skins/generator/SkinPictures.h"

#include <stdexcept>

namespace zp {

Atlas& SkinPictures::AddActive(std::unique_ptr<Atlas> atlas)
{
    active.push_back(std::move(atlas));
    return *active.back();
}

int SkinPictures::Index(const std::string& fileName) const
{
    // A linear scan; if two pictures share a file name, the first one added wins.
    for (size_t i = 0; i < active.size(); ++i)
        if (active[i]->FileName() == fileName)
            return int(i);
    return -1;
}

const Atlas& SkinPictures::Active(const std::string& fileName) const
{
    const int i = Index(fileName);
    // A missing name is a fault in the generator, so it throws with the theme and file name.
    if (i < 0)
        throw std::logic_error(theme.name + ": no picture " + fileName);
    return *active[size_t(i)];
}

TRect SkinPictures::R(const std::string& fileName, const std::string& element) const
{
    return Active(fileName).Rect(element);
}

SkinPictures BuildPictures(const Theme& theme)
{
    SkinPictures skin;
    skin.theme = theme;
    BuildFramePictures(skin);
    BuildObjectAtlas(skin);
    BuildControlAtlas(skin);
    BuildMenuPictures(skin);
    BuildLayerPictures(skin);
    // Added after the others so that their picture indexes stay as they were.
    BuildBarAtlas(skin);
    return skin;
}

} // namespace zp
