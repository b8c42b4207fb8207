# The games the tree builds, with the id each carries on the desktop: the
# name of its .desktop file, of its icon in the hicolor theme and of its
# AppStream component (its build targets' BundleId).
set(CW_GAMES ZorvikCrosswords LumethCrosswords)
set(CW_APP_ID_ZorvikCrosswords com.zorvik.crosswords)
set(CW_APP_ID_LumethCrosswords com.lumeth.crosswords)
