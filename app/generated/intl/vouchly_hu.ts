<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>S</name>
    <message>
        <source>All Time</source>
        <comment>allTime</comment>
        <translation>Teljes időszak</translation>
    </message>
    <message>
        <source>Kelvarion Vouchly+™</source>
        <comment>appNameTM</comment>
        <translation>Kelvarion Vouchly+™</translation>
    </message>
    <message>
        <source>Creation date</source>
        <comment>vekCreationDateLabel</comment>
        <translation>Létrehozás dátuma</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>vekDescriptionLabel</comment>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>VEK information</source>
        <comment>vekInfoTitle</comment>
        <translation>VEK-információk</translation>
    </message>
    <message>
        <source>Access Outcome</source>
        <comment>labelAccessOutcome</comment>
        <translation>Hozzáférés eredménye</translation>
    </message>
    <message>
        <source>Access Successful</source>
        <comment>labelAccessSuccessful</comment>
        <translation>Sikeres hozzáférés</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>labelAccessibility</comment>
        <translation>Akadálymentesség</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>labelActions</comment>
        <translation>Műveletek</translation>
    </message>
    <message>
        <source>Add files</source>
        <comment>labelAddFiles</comment>
        <translation>Fájlok hozzáadása</translation>
    </message>
    <message>
        <source>Add folder</source>
        <comment>labelAddFolder</comment>
        <translation>Mappa hozzáadása</translation>
    </message>
    <message>
        <source>Add people</source>
        <comment>labelAddPeople</comment>
        <translation>Személyek hozzáadása</translation>
    </message>
    <message>
        <source>Add User</source>
        <comment>labelAddUser</comment>
        <translation>Felhasználó hozzáadása</translation>
    </message>
    <message>
        <source>By continuing, you agree to </source>
        <comment>labelAgreeTo</comment>
        <translation>A folytatással elfogadja a következőket: </translation>
    </message>
    <message>
        <source>All</source>
        <comment>labelAll</comment>
        <translation>Összes</translation>
    </message>
    <message>
        <source>Permit download</source>
        <comment>labelAllowExtraction</comment>
        <translation>Letöltés engedélyezése</translation>
    </message>
    <message>
        <source>and</source>
        <comment>labelAnd</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks in progress</source>
        <comment>labelAsyncJobs</comment>
        <translation>Folyamatban lévő feladatok</translation>
    </message>
    <message>
        <source>Author</source>
        <comment>labelAuthor</comment>
        <translation>Szerző</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>labelCancel</comment>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Remove all files</source>
        <comment>labelClearFiles</comment>
        <translation>Összes fájl eltávolítása</translation>
    </message>
    <message>
        <source>click</source>
        <comment>labelClick</comment>
        <translation>kattintson</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>labelClose</comment>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>(Coming Soon)</source>
        <comment>labelComingSoon</comment>
        <translation>(Hamarosan)</translation>
    </message>
    <message>
        <source>completed successfully!</source>
        <comment>labelCompletedSucessfully</comment>
        <translation>sikeresen befejeződött!</translation>
    </message>
    <message>
        <source>Kelvarion Terms and Conditions</source>
        <comment>labelConditionsOfUse</comment>
        <translation>Kelvarion Általános Szerződési Feltételek</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>labelContent</comment>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>Control</source>
        <comment>labelControl</comment>
        <translation>Szabályozás</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>labelCreateVek</comment>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Congratulations! Your VEK™ is being created. You will receive a notification when it finishes.</source>
        <comment>labelCreateVekFeedbackDescription</comment>
        <translation>Gratulálunk! A VEK™ létrehozása folyamatban van. Értesítést kap, amikor elkészül.</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>labelCustom</comment>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Selected Kelvarion Vouchly members only</source>
        <comment>labelCustomDescription</comment>
        <translation>Csak a kiválasztott Kelvarion Vouchly-tagok</translation>
    </message>
    <message>
        <source>VEK Registered</source>
        <comment>labelVEKRegistered</comment>
        <translation>VEK regisztrálva</translation>
    </message>
    <message>
        <source>VEK Access</source>
        <comment>labelVekAccess</comment>
        <translation>VEK-hozzáférés</translation>
    </message>
    <message>
        <source>VEK Created</source>
        <comment>labelVekCreated</comment>
        <translation>VEK létrehozva</translation>
    </message>
    <message>
        <source>VEK Download</source>
        <comment>labelVekDownload</comment>
        <translation>VEK letöltése</translation>
    </message>
    <message>
        <source>VEK™ Info</source>
        <comment>labelVekInfo</comment>
        <translation>VEK™-információk</translation>
    </message>
    <message>
        <source>VEK Opened</source>
        <comment>labelVekOpened</comment>
        <translation>VEK megnyitva</translation>
    </message>
    <message>
        <source>VEK™ Registered</source>
        <comment>labelVekRegistered</comment>
        <translation>VEK™ regisztrálva</translation>
    </message>
    <message>
        <source>VEK Insights</source>
        <comment>labelVekReports</comment>
        <translation>VEK-elemzések</translation>
    </message>
    <message>
        <source>VEK updated successfully</source>
        <comment>labelVekUpdateSuccess</comment>
        <translation>A VEK sikeresen frissült</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>labelDefault</comment>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Denial Successful</source>
        <comment>labelDenialSuccessful</comment>
        <translation>Sikeres elutasítás</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>labelDescription</comment>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Description required</source>
        <comment>labelDescriptionRequired</comment>
        <translation>A leírás megadása kötelező</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <comment>labelDeuteranopia</comment>
        <translation>Deuteranópia</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>labelDismiss</comment>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Dismiss all</source>
        <comment>labelDismissAll</comment>
        <translation>Összes elvetése</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>labelDownload</comment>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Download process started. We will notify you when it's downloaded</source>
        <comment>labelDownloadProcessStarted</comment>
        <translation>A letöltés elindult. Értesítjük, amikor befejeződik</translation>
    </message>
    <message>
        <source>Edit VEK</source>
        <comment>labelEditVek</comment>
        <translation>VEK szerkesztése</translation>
    </message>
    <message>
        <source>Edit User</source>
        <comment>labelEditUser</comment>
        <translation>Felhasználó szerkesztése</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>labelEmail</comment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Enter email</source>
        <comment>labelEnterEmail</comment>
        <translation>Adja meg az e-mail-címet</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>labelError</comment>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>VEK not found or you don't have permissions to view it</source>
        <comment>labelErrorVekNotFound</comment>
        <translation>A VEK nem található, vagy nincs jogosultsága a megtekintéséhez</translation>
    </message>
    <message>
        <source>The server for the selected VEK does not match the current server</source>
        <comment>labelErrorVekServerMismatch</comment>
        <translation>A kiválasztott VEK szervere nem egyezik a jelenlegi szerverrel</translation>
    </message>
    <message>
        <source>We are very sorry. There was a problem</source>
        <comment>labelErrorGeneric</comment>
        <translation>Nagyon sajnáljuk. Hiba történt</translation>
    </message>
    <message>
        <source>Login error. Please confirm your username/password</source>
        <comment>labelErrorLoginFailed</comment>
        <translation>Bejelentkezési hiba. Ellenőrizze a felhasználónevét és a jelszavát</translation>
    </message>
    <message>
        <source>No viewer registered for this file</source>
        <comment>labelErrorNoViewer</comment>
        <translation>Ehhez a fájlhoz nincs megjelenítő társítva</translation>
    </message>
    <message>
        <source>Event Details</source>
        <comment>labelEventDetails</comment>
        <translation>Esemény részletei</translation>
    </message>
    <message>
        <source>Event Types</source>
        <comment>labelEventTypes</comment>
        <translation>Eseménytípusok</translation>
    </message>
    <message>
        <source>Events in this Cluster</source>
        <comment>labelEventsInCluster</comment>
        <translation>Események ebben a csoportban</translation>
    </message>
    <message>
        <source>Everyone</source>
        <comment>labelEveryone</comment>
        <translation>Mindenki</translation>
    </message>
    <message>
        <source>Anyone on Kelvarion Vouchly</source>
        <comment>labelEveryoneDescription</comment>
        <translation>Bárki a Kelvarion Vouchlyn</translation>
    </message>
    <message>
        <source>to explore further.</source>
        <comment>labelExploreFurther</comment>
        <translation>a további részletekért.</translation>
    </message>
    <message>
        <source>How did we do? Rate your experience</source>
        <comment>labelFeedbackRateYourExperience</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We would love to hear your thoughts</source>
        <comment>labelFeedbackYourThoughts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEK File is incorrect file or corrupt</source>
        <comment>labelFileCorrupted</comment>
        <translation>A VEK-fájl hibás vagy sérült</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>labelFilePath</comment>
        <translation>Elérési út</translation>
    </message>
    <message>
        <source>There is a file picker open. Make sure to close it.</source>
        <comment>labelFilePickerOpened</comment>
        <translation>Egy fájlválasztó ablak nyitva van. Kérjük, zárja be.</translation>
    </message>
    <message>
        <source>File Types</source>
        <comment>labelFileType</comment>
        <translation>Fájltípusok</translation>
    </message>
    <message>
        <source>Content File Unlocked</source>
        <comment>labelFileUnlocked</comment>
        <translation>Tartalomfájl feloldva</translation>
    </message>
    <message>
        <source>Files included in VEK</source>
        <comment>labelFilesIncluded</comment>
        <translation>A VEK-ben található fájlok</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>labelFilters</comment>
        <translation>Szűrők</translation>
    </message>
    <message>
        <source>Filters and map view reset to default.</source>
        <comment>labelFiltersReset</comment>
        <translation>A szűrők és a térképnézet visszaálltak az alapértelmezettre.</translation>
    </message>
    <message>
        <source>Filters have been reset successfully.</source>
        <comment>labelFiltersResetSuccess</comment>
        <translation>A szűrők visszaállítása sikerült.</translation>
    </message>
    <message>
        <source>Generate thumbnail</source>
        <comment>labelGeneratePreview</comment>
        <translation>Bélyegkép készítése</translation>
    </message>
    <message>
        <source>Let us know how we're doing. Your opinion makes a difference</source>
        <comment>labelGiveUsYourOpinion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello</source>
        <comment>labelHello</comment>
        <translation>Jó napot</translation>
    </message>
    <message>
        <source>Error generating image for thumbnail</source>
        <comment>labelImageNotGenerated</comment>
        <translation>Hiba történt a bélyegkép létrehozásakor</translation>
    </message>
    <message>
        <source>Invited</source>
        <comment>labelInvited</comment>
        <translation>Meghívva</translation>
    </message>
    <message>
        <source>Done!</source>
        <comment>labelJobCompleted</comment>
        <translation>Kész!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <comment>labelJobFailed</comment>
        <translation>Hiba történt!</translation>
    </message>
    <message>
        <source>Processing...</source>
        <comment>labelJobInProgress</comment>
        <translation>Feldolgozás...</translation>
    </message>
    <message>
        <source>Waiting to start...</source>
        <comment>labelJobScheduled</comment>
        <translation>Várakozás az indításra...</translation>
    </message>
    <message>
        <source>Key Access</source>
        <comment>labelKeyAccess</comment>
        <translation>Kulcshozzáférés</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <comment>labelLastAccessed</comment>
        <translation>Utolsó hozzáférés</translation>
    </message>
    <message>
        <source>Learn more about what Kelvarion Vouchly+™ can do for you</source>
        <comment>labelLearnMore</comment>
        <translation>Tudja meg, mit tehet Önért a Kelvarion Vouchly+™</translation>
    </message>
    <message>
        <source>Legend</source>
        <comment>labelLegendTitle</comment>
        <translation>Jelmagyarázat</translation>
    </message>
    <message>
        <source>Applicable VEK License Edited/Modified</source>
        <comment>labelLicenseEdited</comment>
        <translation>Az érvényes VEK-licenc szerkesztve/módosítva</translation>
    </message>
    <message>
        <source>License Signed</source>
        <comment>labelLicenseSigned</comment>
        <translation>Licenc aláírva</translation>
    </message>
    <message>
        <source>License Updated</source>
        <comment>labelLicenseUpdated</comment>
        <translation>Licenc frissítve</translation>
    </message>
    <message>
        <source>VEK Exchange Licenses</source>
        <comment>labelLicenses</comment>
        <translation>VEK-cserelicencek</translation>
    </message>
    <message>
        <source>Load more</source>
        <comment>labelLoadMore</comment>
        <translation>Továbbiak betöltése</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>labelLogin</comment>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>labelLoginDescription</comment>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Logout</source>
        <comment>labelLogout</comment>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Users</source>
        <comment>labelManageUsers</comment>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>VEK Activity Map</source>
        <comment>labelMapTitle</comment>
        <translation>VEK-tevékenységtérkép</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>labelMessage</comment>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>labelName</comment>
        <translation>Név</translation>
    </message>
    <message>
        <source>Name required</source>
        <comment>labelNameRequired</comment>
        <translation>A név megadása kötelező</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>labelNext</comment>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>No</source>
        <comment>labelNo</comment>
        <translation>Nem</translation>
    </message>
    <message>
        <source>No tasks are currently in progress</source>
        <comment>labelNoActiveJobs</comment>
        <translation>Jelenleg nincs folyamatban lévő feladat</translation>
    </message>
    <message>
        <source>No data available</source>
        <comment>labelNoDataAvailable</comment>
        <translation>Nincs elérhető adat</translation>
    </message>
    <message>
        <source>No events available</source>
        <comment>labelNoEventsAvailable</comment>
        <translation>Nincsenek elérhető események</translation>
    </message>
    <message>
        <source>No files added yet</source>
        <comment>labelNoFilesAdded</comment>
        <translation>Még nincs hozzáadott fájl</translation>
    </message>
    <message>
        <source>No Message Available</source>
        <comment>labelNoMessage</comment>
        <translation>Nincs elérhető üzenet</translation>
    </message>
    <message>
        <source>No people added</source>
        <comment>labelNoPeopleAdded</comment>
        <translation>Nincs hozzáadott személy</translation>
    </message>
    <message>
        <source>No users found</source>
        <comment>labelNoUsersFound</comment>
        <translation>Nem található felhasználó</translation>
    </message>
    <message>
        <source># of objects</source>
        <comment>labelNumberOfObjects</comment>
        <translation>Objektumok száma</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>labelOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Optional licenses</source>
        <comment>labelOptionalLicenses</comment>
        <translation>Opcionális licencek</translation>
    </message>
    <message>
        <source>Organization Users</source>
        <comment>labelOrganizationUsers</comment>
        <translation>A szervezet felhasználói</translation>
    </message>
    <message>
        <source>Ownership Changed</source>
        <comment>labelOwnershipChanged</comment>
        <translation>Tulajdonjog megváltozott</translation>
    </message>
    <message>
        <source>Ownership Established</source>
        <comment>labelOwnershipEstablished</comment>
        <translation>Tulajdonjog megállapítva</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>labelPassword</comment>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>People</source>
        <comment>labelPeople</comment>
        <translation>Személyek</translation>
    </message>
    <message>
        <source>People Add/Modify</source>
        <comment>labelPeopleAddModify</comment>
        <translation>Személyek hozzáadása/módosítása</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>labelPermissions</comment>
        <translation>Jogosultságok</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>labelPrevious</comment>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <comment>labelPrivacyNotice</comment>
        <translation>Adatvédelmi szabályzat</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <comment>labelProtanopia</comment>
        <translation>Protanópia</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <comment>labelRecentlyOpened</comment>
        <translation>Nemrég megnyitott</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>labelRecommended</comment>
        <translation>Ajánlott</translation>
    </message>
    <message>
        <source>Register Account</source>
        <comment>labelRegisterAccount</comment>
        <translation>Fiók regisztrálása</translation>
    </message>
    <message>
        <source>Registered</source>
        <comment>labelRegistered</comment>
        <translation>Regisztrált</translation>
    </message>
    <message>
        <source>Remember username</source>
        <comment>labelRememberUsername</comment>
        <translation>Felhasználónév megjegyzése</translation>
    </message>
    <message>
        <source>Required licenses</source>
        <comment>labelRequiredLicenses</comment>
        <translation>Kötelező licencek</translation>
    </message>
    <message>
        <source>Reset Filters</source>
        <comment>labelResetFilters</comment>
        <translation>Szűrők visszaállítása</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <comment>labelResetPassword</comment>
        <translation>Jelszó visszaállítása</translation>
    </message>
    <message>
        <source>Revision</source>
        <comment>labelRevision</comment>
        <translation>Változat</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>labelSave</comment>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Say more...</source>
        <comment>labelSayMore</comment>
        <translation>Mondjon többet...</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>labelSeal</comment>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Create &amp; Upload</source>
        <comment>labelSealAndUpload</comment>
        <translation>Létrehozás és feltöltés</translation>
    </message>
    <message>
        <source>Select language</source>
        <comment>labelSelectLanguage</comment>
        <translation>Nyelv kiválasztása</translation>
    </message>
    <message>
        <source>Send Invite</source>
        <comment>labelSendInvite</comment>
        <translation>Meghívó küldése</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>labelSetServer</comment>
        <translation>Szerver</translation>
    </message>
    <message>
        <source>Server URL</source>
        <comment>labelSetServerUrl</comment>
        <translation>Szerver URL-címe</translation>
    </message>
    <message>
        <source>Severity</source>
        <comment>labelSeverity</comment>
        <translation>Súlyosság</translation>
    </message>
    <message>
        <source>Shared User Changed</source>
        <comment>labelSharedUserChanged</comment>
        <translation>Megosztott felhasználó módosítva</translation>
    </message>
    <message>
        <source>Sign all</source>
        <comment>labelSignAll</comment>
        <translation>Összes aláírása</translation>
    </message>
    <message>
        <source>Sign</source>
        <comment>labelSignLicense</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed</source>
        <comment>labelSigned</comment>
        <translation>Aláírva</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>labelSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>labelSkip</comment>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>labelStatus</comment>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>labelSubmit</comment>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Success</source>
        <comment>labelSuccess</comment>
        <translation>Siker</translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>labelSummary</comment>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>System Time</source>
        <comment>labelSystemTime</comment>
        <translation>Rendszeridő</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>labelTask</comment>
        <translation>Feladat</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <comment>labelThankYouForFeedback</comment>
        <translation>Köszönjük a visszajelzését.</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>labelTitle</comment>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Title required</source>
        <comment>labelTitleRequired</comment>
        <translation>A cím megadása kötelező</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>labelToolTipReset</comment>
        <translation>Visszaállítás alapértelmezettre</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <comment>labelTritanopia</comment>
        <translation>Tritanópia</translation>
    </message>
    <message>
        <source>Your personal AI representative for clear ownership and enforcement of your terms and conditions.  Coming soon!</source>
        <comment>labelLumoComingSoon</comment>
        <translation>Az Ön személyes MI-képviselője az egyértelmű tulajdonjogért és a felhasználási feltételei érvényesítéséért.  Hamarosan!</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>labelType</comment>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Unclassified Event</source>
        <comment>labelUnclassified</comment>
        <translation>Besorolatlan esemény</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <comment>labelUnknown</comment>
        <translation>Ismeretlen állapot</translation>
    </message>
    <message>
        <source>Unknown Event</source>
        <comment>labelUnknownEvent</comment>
        <translation>Ismeretlen esemény</translation>
    </message>
    <message>
        <source>Unknown User</source>
        <comment>labelUnknownUser</comment>
        <translation>Ismeretlen felhasználó</translation>
    </message>
    <message>
        <source>Upload VEK</source>
        <comment>labelUpload</comment>
        <translation>VEK feltöltése</translation>
    </message>
    <message>
        <source>Upload process started. We will notify you when it's uploaded</source>
        <comment>labelUploadProcessStarted</comment>
        <translation>A feltöltés elindult. Értesítjük, amikor befejeződik</translation>
    </message>
    <message>
        <source>User email is required</source>
        <comment>labelUserEmailRequired</comment>
        <translation>A felhasználó e-mail-címe kötelező</translation>
    </message>
    <message>
        <source>Kelvarion User Master License</source>
        <comment>labelUserMasterLicense</comment>
        <translation>Kelvarion felhasználói keretlicenc</translation>
    </message>
    <message>
        <source>Users</source>
        <comment>labelUsers</comment>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>Please fill the required fields</source>
        <comment>labelValidationError</comment>
        <translation>Kérjük, töltse ki a kötelező mezőket</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>labelVersion</comment>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>View</source>
        <comment>labelView</comment>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <source>View in app</source>
        <comment>labelViewInApp</comment>
        <translation>Megtekintés az alkalmazásban</translation>
    </message>
    <message>
        <source>Would you like to to open</source>
        <comment>labelWantToOpenVek</comment>
        <translation>Szeretné megnyitni</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>labelWarning</comment>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>labelWelcome</comment>
        <translation>Üdvözöljük</translation>
    </message>
    <message>
        <source>Who can see</source>
        <comment>labelWhoCanSee</comment>
        <translation>Ki láthatja</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>labelYes</comment>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Your access to this VEK™, along with all shared users' access and information related to this VEK™ will be permanently deleted. This action cannot be undone. Are you sure you want to proceed?</source>
        <comment>labelconfirmDeleteVekMessage</comment>
        <translation>Az Ön hozzáférése ehhez a VEK™-hez, valamint az összes megosztott felhasználó hozzáférése és a VEK™-hez kapcsolódó minden információ véglegesen törlődik. Ez a művelet nem vonható vissza. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>labelconfirmDeleteTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>listItemBugFeatureReport</comment>
        <translation>Visszajelzés</translation>
    </message>
    <message>
        <source>Create VEK</source>
        <comment>listItemCreateVEK</comment>
        <translation>VEK létrehozása</translation>
    </message>
    <message>
        <source>VEKs Shared with Me</source>
        <comment>listItemVeksSharedWithMe</comment>
        <translation>Velem megosztott VEK-ek</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>listItemHome</comment>
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>My VEK Vault</source>
        <comment>listItemMyVeks</comment>
        <translation>VEK-széfem</translation>
    </message>
    <message>
        <source>Open VEK</source>
        <comment>listItemOpenVek</comment>
        <translation>VEK megnyitása</translation>
    </message>
    <message>
        <source>Kelvarion Lumo™</source>
        <comment>listItemKelvarionLumoAiAssistant</comment>
        <translation>Kelvarion Lumo™</translation>
    </message>
    <message>
        <source>Start Timelapse</source>
        <comment>startTimelapse</comment>
        <translation>Időbeli lejátszás indítása</translation>
    </message>
    <message>
        <source>Stop Timelapse</source>
        <comment>stopTimelapse</comment>
        <translation>Időbeli lejátszás leállítása</translation>
    </message>
    <message>
        <source>Unknown Date</source>
        <comment>unknownDate</comment>
        <translation>Ismeretlen dátum</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>zoomIn</comment>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>zoomOut</comment>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Events for %1</source>
        <comment>labelEventsForType</comment>
        <translation>Események ehhez: %1</translation>
    </message>
    <message>
        <source>Showing events up to: %1</source>
        <comment>showingEventsUpTo</comment>
        <translation>Események megjelenítése eddig: %1</translation>
    </message>
</context>
</TS>
