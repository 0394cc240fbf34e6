#pragma once
// The actions of the sequence fuzz target, as the bytes of its input: an
// action is its code (plus PostedOp when another program posts it, whatever
// the state of its control) and an argument byte; choosing a player or a
// team takes a second argument byte (the high byte of the row), and shirt
// number text follows its action as a count, two bytes per unit and a last
// byte choosing typing (odd) or pasting (even).
#include <cstdint>

enum SequenceOp : uint8_t {
  OpOpen, OpOpenOF2, OpFilter, OpPlayer, OpTeam, OpSlot, OpRegister, OpUnregister, OpUnregisterAll, OpSwap,
  OpShirtNumber, OpRealName, OpRestore, OpSave, OpSaveAs, OpExportPlayer, OpExportList, OpFocusShirtNumber,
  OpSearchTool, OpAbout, SequenceOpCount
};
constexpr uint8_t PostedOp = 0x80;

// The files an Open argument names (modulo their count); an argument with
// its high bit set cancels the dialog instead.
enum SequenceFileIndex : uint8_t {
  FileSquad, FileEdited, FileTwo, FileNone, FileLarge, FileMismatched, FileCut, SequenceFileCount
};
constexpr uint8_t CancelDialog = 0x80;
