pragma Singleton
import QtQuick

// Every colour, size, named style and icon. Sizes are design pixels: the window scales them all at once.
QtObject {
    readonly property int designWidth: 480
    // Device-independent pixels per design pixel; set by the window.
    property real scale: 1
    // A phone stays upright, and its window gets lower only because the keyboard is out.
    readonly property bool isPhone: Qt.platform.os === "android" || Qt.platform.os === "ios"

    readonly property color accent: "#17457f"
    readonly property color accentPressed: "#0e305c"
    readonly property color accentTint: "#e6eef9"
    readonly property color accentInk: "#ffffff"
    readonly property color accentInkSoft: "#c9d9ef"
    readonly property color accentRaised: "#2f5c96"
    readonly property color page: "#f2f4f8"
    readonly property color surface: "#ffffff"
    readonly property color pressed: "#e3e8f0"
    readonly property color line: "#dde2ea"
    readonly property color outline: "#8792a3"
    readonly property color ink: "#1a2330"
    readonly property color inkSoft: "#586374"
    readonly property color danger: "#b3261e"
    readonly property color dangerTint: "#fbeae8"
    readonly property color scrim: "#800d1726"
    readonly property color clear: "transparent"
    readonly property color busyBackdrop: "#00d1f0"
    readonly property color resizedBusyBackdrop: "#ff8800"
    readonly property real disabledOpacity: 0.4

    readonly property real hairline: 1 / scale
    readonly property int gap: 12
    readonly property int margin: 20
    readonly property int radius: 10
    readonly property int controlHeight: 60
    readonly property int fieldHeight: 52
    readonly property int rowHeight: 72
    readonly property int headerHeight: 72
    readonly property int tabBarHeight: 84
    readonly property int iconSize: 28
    readonly property size tileSize: Qt.size(160, 100)
    readonly property size codeTileSize: Qt.size(96, 50)

    readonly property int fontSmall: 16
    readonly property int fontBody: 20
    readonly property int fontTitle: 23
    readonly property int fontLarge: 32

    readonly property int pageThrowDuration: 250
    readonly property int doubleTapDuration: 300
    readonly property int screenTransitionDuration: 400

    readonly property string notice: "© 2026 Tavlo"

    readonly property var labelStyles: ({
        "": { size: fontBody, color: ink, bold: false },
        "CAPTION_LABEL": { size: fontBody, color: inkSoft, bold: false },
        "TITLE_LABEL": { size: fontTitle, color: ink, bold: true },
        "HEADER_LABEL": { size: fontTitle, color: accentInk, bold: true },
        "DATESPINNER_LABEL": { size: fontLarge, color: accent, bold: true },
        "TOTAL_LABEL": { size: fontLarge, color: accent, bold: true },
        "HOTELNAME_LABEL": { size: fontLarge, color: accentInk, bold: true },
        "COPYRIGHT_LABEL": { size: fontSmall, color: inkSoft, bold: false }
    })

    readonly property var buttonStyles: ({
        "BLACK_BUTTON": { fill: accent, pressedFill: accentPressed, ink: accentInk, border: clear },
        "WHITE_BUTTON": { fill: surface, pressedFill: pressed, ink: accent, border: line },
        "DANGER_BUTTON": { fill: surface, pressedFill: dangerTint, ink: danger, border: line },
        "LABEL_BUTTON": { fill: clear, pressedFill: pressed, ink: accent, border: clear },
        "LOGIN_LABEL_BUTTON": { fill: clear, pressedFill: clear, ink: inkSoft, border: clear },
        "KEYPAD_BUTTON": { fill: surface, pressedFill: pressed, ink: ink, border: line },
        "PAY_TAB_BUTTON": { fill: clear, pressedFill: pressed, ink: inkSoft, border: clear },
        "SEARCH_BUTTON": { fill: surface, pressedFill: pressed, ink: inkSoft, border: clear },
        "ROUND_BACKGROUD_BUTTON": { fill: danger, pressedFill: danger, ink: accentInk, border: surface },
        // These two stand on the accent colour.
        "QUIET_BUTTON": { fill: clear, pressedFill: accentPressed, ink: accentInk, border: clear },
        "RAISED_BUTTON": { fill: accentRaised, pressedFill: accentPressed, ink: accentInk, border: clear }
    })

    readonly property var rowStyles: ({
        "": { height: rowHeight, lines: 0, accessory: "accessoryDrillDownIconTexture" },
        "CUSTOM_ITEMRENDER_LIST": { height: 84, lines: 3, accessory: "accessoryDrillDownIconTexture" },
        "KEYBORAD_LIST": { height: 64, lines: 1, accessory: "keyboradAccessoryDrillDownIconTexture" }
    })

    readonly property var containerStyles: ({ "BLACK_CONTAINER": pressed, "WHITE_CONTAINER": surface })

    readonly property var inputStyles: ({
        "REMARK_TEXTINPUT": { fill: page, border: line, focusBorder: accent },
        "INFO_TEXTAREA": { fill: clear, border: clear, focusBorder: clear },
        "LOGIN_TEXTINPUT": { fill: clear, border: clear, focusBorder: clear }
    })

    // The room tiles of a hotel that has no scheme, by the scheme's field.
    readonly property var roomColors: ({
        "cleanBottom": "#2e7d4f",
        "dirtyBottom": "#8a6116",
        "inCleanRoomBottom": "#2565b0",
        "inDirtyBottom": "#b0481f",
        "selectBottom": "#12767c",
        "inSelectBottom": "#5a4bb0",
        "maintenanceBottom": "#5d6673",
        "lockBottom": "#8d3a6e",
        "selectTop": "#3a424e"
    })

    // A room's flags, told apart by their glyphs. The ones that call for care are red.
    readonly property var roomBadges: ({
        "Bmd_bm_Texture": { glyph: "密", ink: danger, name: "保密" },
        "Bmd_cb_Texture": { glyph: "长", ink: ink, name: "长包" },
        "Bmd_cx_Texture": { glyph: "超", ink: danger, name: "超限" },
        "Bmd_hy_Texture": { glyph: "会", ink: ink, name: "会员" },
        "Bmd_jc_Texture": { glyph: "床", ink: ink, name: "加床" },
        "Bmd_jd_Texture": { glyph: "到", ink: accent, name: "将到" },
        "Bmd_jdjl_Texture": { glyph: "离到", ink: accent, name: "将离将到" },
        "Bmd_jl_Texture": { glyph: "离", ink: accent, name: "将离" },
        "Bmd_lianfang_Texture": { glyph: "联", ink: ink, name: "联房" },
        "Bmd_lst_Texture": { glyph: "临", ink: ink, name: "临时态" },
        "Bmd_ly_Texture": { glyph: "言", ink: ink, name: "留言" },
        "Bmd_mian_Texture": { glyph: "免", ink: ink, name: "免费" },
        "Bmd_tuan_Texture": { glyph: "团", ink: ink, name: "团队" },
        "Bmd_vip_Texture": { glyph: "贵", ink: ink, name: "贵宾" },
        "Bmd_wb_Texture": { glyph: "外", ink: ink, name: "外宾" },
        "Bmd_zdcs_Texture": { glyph: "钟", ink: ink, name: "钟点" },
        "Bmd_zy_Texture": { glyph: "自", ink: ink, name: "自用" }
    })

    // The file in assets/icons that draws each texture.
    readonly property var textures: ({
        "accessoryDrillDownIconTexture": "forward",
        "arrow_down_Texture": "down",
        "arrow_up_Texture": "up",
        "back_home_Texture": "back",
        "backgroud_Texture": "skyline",
        "backspace_Texture": "backspace",
        "baofan_Texture": "checklist",
        "call_Texture": "call",
        "chafan_Texture": "key",
        "contact_blue_Texture": "person",
        "contact_withe_Texture": "person",
        "device_repair_Texture": "plug",
        "empty_Texture": "tray",
        "home_blue_Texture": "home",
        "home_withe_Texture": "home",
        "hotel_Texture": "hotel",
        "keyboradAccessoryDrillDownIconTexture": "forward",
        "log_button_Texture": "log",
        "logout_button_Texture": "logout",
        "message_blue_Texture": "message",
        "message_withe_Texture": "message",
        "minus_Texture": "minus",
        "more_blue_Texture": "settings",
        "more_withe_Texture": "settings",
        "operation_Texture": "edit",
        "otherContact_Texture": "parcel",
        "plus_Texture": "plus",
        "qroom_Texture": "bolt",
        "register_hotel_Texture": "plus",
        "rmMsg_Texture": "message",
        "roomContact_Texture": "bed",
        "room_detail_Texture": "bed",
        "room_message_Texture": "checklist",
        "room_pay_Texture": "minibar",
        "room_repair_Texture": "wrench",
        "search_Texture": "search",
        "setting_button_Texture": "settings",
        "shoppingCarIconTexture": "cart",
        "switch_hotel_Texture": "switch",
        "tick_Texture": "tick",
        "userContact_Texture": "person",
        "username_button_Texture": "person"
    })
}
