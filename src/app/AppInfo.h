#pragma once

// The name by which a store knows the game.
inline constexpr const char* kPackageId = "com.vexaplay.tennisduel";
