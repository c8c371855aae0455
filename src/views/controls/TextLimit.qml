pragma Singleton
import QtQml

// Where a field stops at its length. Qt's own limit of a single-line field cuts a character beyond U+FFFF in
// half, and the server then gets a "?" in its place.
QtObject {
    // Takes away what goes beyond the length from what has just been typed or pasted, not from the end of the
    // text, and never half of a character.
    function keep(field, maximumLength) {
        const excess = field.length - maximumLength;
        if (excess <= 0)
            return;
        const end = field.cursorPosition >= excess ? field.cursorPosition : field.length;
        const splitsCharacter = field.text.codePointAt(end - excess - 1) > 0xffff;
        field.remove(end - excess - (splitsCharacter ? 1 : 0), end);
    }
}
