#pragma once
// The two panel commands that change the shown player's record.

// 340: writes the real name shown in 307 as the player's in-game name.
void F_ApplyRealName();
// 346: copies the player's whole record back from the OF2 image.
void F_RestoreFromOF2();
