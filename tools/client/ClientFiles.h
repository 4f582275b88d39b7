#pragma once

#include <string>

// The files a headless client needs beside the shipped example tables, written by the client program before it
// starts: the configuration, the texts, the tutorial and the layouts of the screens it passes, and the answers of a
// local test game server for a new player's first battle.
namespace client_files {

// Into the folder, for a game server at serverURL ("http://127.0.0.1:<port>"); the example tables' configuration
// (examplesData/dynamic_config.plist) is taken over with the client's own settings added. False when a file could not
// be written or read.
bool writeResources(const std::string& folder, const std::string& serverURL, const std::string& examplesData);

// The server's answers by request code (<code>.json) and its downloads (files/), as test-game-server --fixtures
// reads them: a server list, a test account that has no player yet, its new player, a campaign battle and its upload.
bool writeFixtures(const std::string& folder);

// A new folder of the run's own under the system's temporary folder, owner-only; empty when none could be made. Runs
// side by side each get their own, so that none writes into or removes another's files.
std::string makeRunFolder();

// The battle the fixtures begin, and the stage it is fought for.
inline constexpr int kBattleId = 8;
inline constexpr int kStage = 101;
// The test account's name and password (a test fixture's, not a secret).
inline constexpr char kAccount[] = "tester";
inline constexpr char kPassword[] = "tester-pass";

}  // namespace client_files
