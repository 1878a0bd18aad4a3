// The parser of the parameter string that the host passes at load.
#pragma once

#include <QString>

/// Splits `pStTexto` into words and double-quoted phrases, which replace the list `gSlParams`, and leaves in it the
/// last of them that begins with "AND ", or nothing. A quote inside a word ends the word and opens a phrase.
void SepararParametros(QString& pStTexto);
