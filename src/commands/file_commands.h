#pragma once
// The File and Tools menu commands that deal with whole files and with the
// program itself.

void F_OpenOptionFile();    // 101: choose, load and show an option file
void F_OpenOF2();           // 102: choose and load the clean reference file
void F_SaveOptionFile();    // 103: write the image over the opened file
void F_SaveOptionFileAs();  // 104: write the image to another file
void F_RunSearchTool();     // 106: the real-name search dialog
void F_ShowAbout();         // 108
