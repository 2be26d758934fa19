// The bone models that tools work on, and the pictures that make a model the chosen girl in both
// the spa and the make-up area.
#pragma once

#include <string>

namespace engine {
class BoneModel;
}

namespace close_up {

// Reads the file afresh, so that nothing of an earlier visit shows. Null if it has no such model.
engine::BoneModel* loadModel(const std::string& path, const std::string& name);

// Whether the chosen girl is one of the five. It logs if she is not.
bool checkGirl();
// The path of one of her own pictures, by its bare name.
std::string ownPicture(const std::string& name);
// The path of the eyes that she comes with, for a girl who has passed `checkGirl`.
std::string ownEyes();

}  // namespace close_up
