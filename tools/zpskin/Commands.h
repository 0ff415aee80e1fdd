#pragma once
// The subcommands of zpskin. Each returns the process exit status; errors go to standard error.

#include <string>
#include <vector>

namespace zpskin {

int Pack(const std::vector<std::string>& args);
int Unpack(const std::vector<std::string>& args);
int Info(const std::vector<std::string>& args);
int Render(const std::vector<std::string>& args);
// Drawing subcommands: a control composed at a size, a mask's region data, effects, morphs, blur.
int Compose(const std::vector<std::string>& args);
int Region(const std::vector<std::string>& args);
int Effect(const std::vector<std::string>& args);
int Morph(const std::vector<std::string>& args);
int Blur(const std::vector<std::string>& args);
// Checks a package or description for pieces outside their pictures, unresolved names and the like.
int Lint(const std::vector<std::string>& args);

// One engine control with a package's skin in the given states.
int Control(const std::vector<std::string>& args);

// One labelled picture of every part of a skin.
int Preview(const std::vector<std::string>& args);

// Prints "zpskin: <message>" on standard error and returns 1.
int Fail(const std::string& message);

} // namespace zpskin
