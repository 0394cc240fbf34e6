#include "app/control_table.h"

// The labels of the player panel stand in one right-aligned text beside the
// value fields; the blank lines keep each label level with its field.
static const char16_t PanelLabels[] =
    u"名称:\n\n游戏里的名称:\n\n球服名称:\n\n国籍:\n\n\n年龄:\n\n身高:\n\n体重:\n\n职位安排:\n\n扮演:"
    u"\n\n\n\n\n球员ID:\n\n球员类型:\n\n种族/头发类型:\n\n副本:\n\n球员进场ID:";

// In creation order.
const ControlSpec MainControls[ControlCount] = {
    {300, ClassComboBox, u"", 6, 6, 200, 200, StyleComboList, false},
    {301, ClassListBox, u"", 6, 49, 200, 425, StyleListNotify, false},
    {302, ClassComboBox, u"", 209, 6, 231, 200, StyleComboList, false},
    {303, ClassListBox, u"", 209, 49, 32, 425, StyleListPlain, false},
    {304, ClassListBox, u"", 240, 49, 200, 425, StyleListNotifyNoScroll, false},
    {305, ClassListBox, u"", 439, 49, 28, 425, StyleListPlain, false},
    {306, ClassStatic, PanelLabels, 480, 9, 94, 392, StyleLabel, false},
    {307, ClassStatic, u"", 575, 9, 184, 15, StyleValue, true},
    {308, ClassEdit, u"", 575, 34, 184, 17, StyleReadOnlyEdit, false},
    {309, ClassStatic, u"", 575, 61, 184, 15, StyleValue, true},
    {310, ClassStatic, u"", 575, 87, 160, 16, StyleValue, true},
    {311, ClassStatic, u"", 575, 113, 28, 15, StyleValue, true},
    {312, ClassStatic, u"", 575, 139, 28, 15, StyleValue, true},
    {313, ClassStatic, u"", 575, 165, 28, 15, StyleValue, true},
    {314, ClassStatic, u"", 575, 191, 28, 15, StyleValue, true},
    {315, ClassListBox, u"", 575, 217, 213, 65, StyleListNoSel, false},
    {316, ClassStatic, u"", 575, 269, 70, 15, StyleValue, true},
    {317, ClassStatic, u"", 575, 295, 100, 15, StyleValue, true},
    {331, ClassStatic, u"", 575, 321, 70, 15, StyleValue, true},
    {337, ClassButton, u"重链", 660, 318, 40, 20, StyleButton, false},
    {332, ClassStatic, u"", 575, 347, 184, 15, StyleValue, false},
    {333, ClassEdit, u"", 575, 372, 70, 17, StyleReadOnlyEdit, false},
    {339, ClassButton, u"体育场访问", 660, 372, 73, 20, StyleButton, false},
    {318, ClassStatic, u"Konami 球员：", 480, 420, 94, 15, StyleLabel, false},
    {319, ClassStatic, u"", 575, 420, 28, 15, StyleValue, true},
    {322, ClassStatic, u"OF", 6, 512, 25, 15, StyleLabel, false},
    {323, ClassStatic, u"", 33, 511, 627, 15, StylePath, true},
    {324, ClassStatic, u"OF2", 6, 526, 25, 15, StyleLabel, false},
    {325, ClassStatic, u"", 33, 525, 627, 15, StylePath, true},
    {341, ClassButton, u"注册 =>", 6, 471, 70, 25, StyleButton, false},
    {342, ClassButton, u"注销", 240, 483, 60, 24, StyleButton, false},
    {343, ClassButton, u"注销全部", 304, 483, 60, 24, StyleButton, false},
    {344, ClassButton, u"选择", 393, 483, 46, 24, StyleButton, false},
    {345, ClassStatic, u"", 240, 466, 200, 15, StyleValue, false},
    {320, ClassButton, u"导出", 575, 470, 70, 25, StyleButton, false},
    {321, ClassButton, u"导入", 675, 470, 70, 25, StyleButton, false},
    {335, ClassButton, u"OK", 440, 6, 26, 21, StyleButton, false},
    {334, ClassEdit, u"", 439, 28, 28, 22, StyleNumberEntry, false},
    {330, ClassStatic, u"", 240, 31, 170, 17, StyleTeamLine, false},
    {340, ClassButton, u"OK", 762, 9, 28, 42, StyleButtonTab, false},
    {346, ClassButton, u"默认", 660, 418, 43, 20, StyleButton, false},
};

// Dialog units, as in the template; only ids and classes matter to the
// in-memory model. 328 is a one-line upper-casing text field.
const ControlSpec SearchDialogControls[SearchDialogControlCount] = {
    {326, ClassComboBox, u"", 6, 6, 115, 90, 0x50A10003, true},
    {328, ClassComboBox, u"", 6, 22, 115, 12, 0x50812000, true},
    {327, ClassButton, u"搜索", 125, 22, 30, 13, 0x50010F00, true},
    {329, ClassListBox, u"", 6, 39, 115, 45, 0x50A14000, true},
};
