# Included from the top-level list: the catalogues are compiled from their
# .ts sources at build time and embedded through a generated resource list,
# beside the committed resources.qrc of the images.
qt5_add_translation(VELMORA_QM_FILES
    ${CMAKE_CURRENT_SOURCE_DIR}/resources/ch.ts
    ${CMAKE_CURRENT_SOURCE_DIR}/resources/en.ts
)
set(VELMORA_LANGUAGE_QRC ${CMAKE_BINARY_DIR}/language.qrc)
file(WRITE ${VELMORA_LANGUAGE_QRC}.in
"<RCC>
    <qresource prefix=\"/language\">
        <file alias=\"ch.qm\">${CMAKE_BINARY_DIR}/ch.qm</file>
        <file alias=\"en.qm\">${CMAKE_BINARY_DIR}/en.qm</file>
    </qresource>
</RCC>
")
configure_file(${VELMORA_LANGUAGE_QRC}.in ${VELMORA_LANGUAGE_QRC} COPYONLY)
add_custom_target(velmora_catalogues DEPENDS ${VELMORA_QM_FILES})
add_dependencies(velmoracore velmora_catalogues)
target_sources(velmoracore PRIVATE
    resources/resources.qrc
    ${VELMORA_LANGUAGE_QRC}
    ${VELMORA_QM_FILES}
)
