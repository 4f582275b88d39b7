#pragma once

// Registers every screen of the client with the shell before the first scene is shown: the login screens, the hub,
// the battle scene, the card popups, the shop's panels and the chat records, and the popup queues that close each
// other. The device entry (ClientEntry.h) calls it on the first surface; a second call changes nothing.
void installClientScreens();
