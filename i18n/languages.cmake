# The programs' translations: one Qt Linguist file per language, orvik_<code>.ts,
# the code being the language's ISO 639-1 code. French is the language the texts
# are written in and has none. Each file listed here is compiled into the programs,
# whose --lang then accepts its code.
set(ORVIK_TS_FILES
  ${CMAKE_CURRENT_LIST_DIR}/orvik_en.ts
)

# The languages whose translation is complete and reviewed: the check in ./test
# (i18n/check.sh) fails if any of their texts is left unfinished. A new language is
# added here once its translator has finished it.
set(ORVIK_COMPLETE_LANGUAGES en)

# The sources lupdate reads for texts to translate: every program's form, stored
# layout and driver, and the widget layer.
set(ORVIK_TRANSLATED_FOLDERS physics platform globerond orbites spectrographe cyclotron lanceval)
