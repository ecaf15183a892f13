<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>S</name>
    <message>
        <source>All Time</source>
        <comment>allTime</comment>
        <translation>Todo el tiempo</translation>
    </message>
    <message>
        <source>Kelvarion Vouchly+™</source>
        <comment>appNameTM</comment>
        <translation>Kelvarion Vouchly+™</translation>
    </message>
    <message>
        <source>Creation date</source>
        <comment>vekCreationDateLabel</comment>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>vekDescriptionLabel</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>VEK information</source>
        <comment>vekInfoTitle</comment>
        <translation>Información del VEK</translation>
    </message>
    <message>
        <source>Access Outcome</source>
        <comment>labelAccessOutcome</comment>
        <translation>Resultado del acceso</translation>
    </message>
    <message>
        <source>Access Successful</source>
        <comment>labelAccessSuccessful</comment>
        <translation>Acceso correcto</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <comment>labelAccessibility</comment>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>labelActions</comment>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Add files</source>
        <comment>labelAddFiles</comment>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add folder</source>
        <comment>labelAddFolder</comment>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add people</source>
        <comment>labelAddPeople</comment>
        <translation>Añadir personas</translation>
    </message>
    <message>
        <source>Add User</source>
        <comment>labelAddUser</comment>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>By continuing, you agree to </source>
        <comment>labelAgreeTo</comment>
        <translation>Al continuar, acepta: </translation>
    </message>
    <message>
        <source>All</source>
        <comment>labelAll</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Permit download</source>
        <comment>labelAllowExtraction</comment>
        <translation>Permitir descarga</translation>
    </message>
    <message>
        <source>and</source>
        <comment>labelAnd</comment>
        <translation>y</translation>
    </message>
    <message>
        <source>Tasks in progress</source>
        <comment>labelAsyncJobs</comment>
        <translation>Tareas en curso</translation>
    </message>
    <message>
        <source>Author</source>
        <comment>labelAuthor</comment>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>labelCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove all files</source>
        <comment>labelClearFiles</comment>
        <translation>Quitar todos los archivos</translation>
    </message>
    <message>
        <source>click</source>
        <comment>labelClick</comment>
        <translation>haga clic</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>labelClose</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(Coming Soon)</source>
        <comment>labelComingSoon</comment>
        <translation>(Próximamente)</translation>
    </message>
    <message>
        <source>completed successfully!</source>
        <comment>labelCompletedSucessfully</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvarion Terms and Conditions</source>
        <comment>labelConditionsOfUse</comment>
        <translation>Términos y condiciones de Kelvarion</translation>
    </message>
    <message>
        <source>Content</source>
        <comment>labelContent</comment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Control</source>
        <comment>labelControl</comment>
        <translation>Control</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>labelCreateVek</comment>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Congratulations! Your VEK™ is being created. You will receive a notification when it finishes.</source>
        <comment>labelCreateVekFeedbackDescription</comment>
        <translation>¡Enhorabuena! Su VEK™ se está creando. Recibirá una notificación cuando termine.</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>labelCustom</comment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Selected Kelvarion Vouchly members only</source>
        <comment>labelCustomDescription</comment>
        <translation>Solo los miembros de Kelvarion Vouchly seleccionados</translation>
    </message>
    <message>
        <source>VEK Registered</source>
        <comment>labelVEKRegistered</comment>
        <translation>VEK registrado</translation>
    </message>
    <message>
        <source>VEK Access</source>
        <comment>labelVekAccess</comment>
        <translation>Acceso al VEK</translation>
    </message>
    <message>
        <source>VEK Created</source>
        <comment>labelVekCreated</comment>
        <translation>VEK creado</translation>
    </message>
    <message>
        <source>VEK Download</source>
        <comment>labelVekDownload</comment>
        <translation>Descarga del VEK</translation>
    </message>
    <message>
        <source>VEK™ Info</source>
        <comment>labelVekInfo</comment>
        <translation>Información del VEK™</translation>
    </message>
    <message>
        <source>VEK Opened</source>
        <comment>labelVekOpened</comment>
        <translation>VEK abierto</translation>
    </message>
    <message>
        <source>VEK™ Registered</source>
        <comment>labelVekRegistered</comment>
        <translation>VEK™ registrado</translation>
    </message>
    <message>
        <source>VEK Insights</source>
        <comment>labelVekReports</comment>
        <translation>Estadísticas del VEK</translation>
    </message>
    <message>
        <source>VEK updated successfully</source>
        <comment>labelVekUpdateSuccess</comment>
        <translation>VEK actualizado correctamente</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>labelDefault</comment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Denial Successful</source>
        <comment>labelDenialSuccessful</comment>
        <translation>Denegación correcta</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>labelDescription</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Description required</source>
        <comment>labelDescriptionRequired</comment>
        <translation>La descripción es obligatoria</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <comment>labelDeuteranopia</comment>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>labelDismiss</comment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Dismiss all</source>
        <comment>labelDismissAll</comment>
        <translation>Descartar todo</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>labelDownload</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download process started. We will notify you when it's downloaded</source>
        <comment>labelDownloadProcessStarted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit VEK</source>
        <comment>labelEditVek</comment>
        <translation>Editar VEK</translation>
    </message>
    <message>
        <source>Edit User</source>
        <comment>labelEditUser</comment>
        <translation>Editar usuario</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>labelEmail</comment>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Enter email</source>
        <comment>labelEnterEmail</comment>
        <translation>Introduzca el correo electrónico</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>labelError</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>VEK not found or you don't have permissions to view it</source>
        <comment>labelErrorVekNotFound</comment>
        <translation>No se encontró el VEK o no tiene permisos para verlo</translation>
    </message>
    <message>
        <source>The server for the selected VEK does not match the current server</source>
        <comment>labelErrorVekServerMismatch</comment>
        <translation>El servidor del VEK seleccionado no coincide con el servidor actual</translation>
    </message>
    <message>
        <source>We are very sorry. There was a problem</source>
        <comment>labelErrorGeneric</comment>
        <translation>Lo sentimos mucho. Se ha producido un problema</translation>
    </message>
    <message>
        <source>Login error. Please confirm your username/password</source>
        <comment>labelErrorLoginFailed</comment>
        <translation>Error de inicio de sesión. Compruebe su nombre de usuario y contraseña</translation>
    </message>
    <message>
        <source>No viewer registered for this file</source>
        <comment>labelErrorNoViewer</comment>
        <translation>No hay ningún visor registrado para este archivo</translation>
    </message>
    <message>
        <source>Event Details</source>
        <comment>labelEventDetails</comment>
        <translation>Detalles del evento</translation>
    </message>
    <message>
        <source>Event Types</source>
        <comment>labelEventTypes</comment>
        <translation>Tipos de evento</translation>
    </message>
    <message>
        <source>Events in this Cluster</source>
        <comment>labelEventsInCluster</comment>
        <translation>Eventos de este grupo</translation>
    </message>
    <message>
        <source>Everyone</source>
        <comment>labelEveryone</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Anyone on Kelvarion Vouchly</source>
        <comment>labelEveryoneDescription</comment>
        <translation>Cualquier persona en Kelvarion Vouchly</translation>
    </message>
    <message>
        <source>to explore further.</source>
        <comment>labelExploreFurther</comment>
        <translation>para explorar más.</translation>
    </message>
    <message>
        <source>How did we do? Rate your experience</source>
        <comment>labelFeedbackRateYourExperience</comment>
        <translation>¿Qué tal lo hemos hecho? Valore su experiencia</translation>
    </message>
    <message>
        <source>We would love to hear your thoughts</source>
        <comment>labelFeedbackYourThoughts</comment>
        <translation>Nos encantaría conocer su opinión</translation>
    </message>
    <message>
        <source>VEK File is incorrect file or corrupt</source>
        <comment>labelFileCorrupted</comment>
        <translation>El archivo VEK no es válido o está dañado</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>labelFilePath</comment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>There is a file picker open. Make sure to close it.</source>
        <comment>labelFilePickerOpened</comment>
        <translation>Hay un selector de archivos abierto. Asegúrese de cerrarlo.</translation>
    </message>
    <message>
        <source>File Types</source>
        <comment>labelFileType</comment>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Content File Unlocked</source>
        <comment>labelFileUnlocked</comment>
        <translation>Archivo de contenido desbloqueado</translation>
    </message>
    <message>
        <source>Files included in VEK</source>
        <comment>labelFilesIncluded</comment>
        <translation>Archivos incluidos en el VEK</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>labelFilters</comment>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Filters and map view reset to default.</source>
        <comment>labelFiltersReset</comment>
        <translation>Filtros y vista del mapa restablecidos a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Filters have been reset successfully.</source>
        <comment>labelFiltersResetSuccess</comment>
        <translation>Los filtros se han restablecido correctamente.</translation>
    </message>
    <message>
        <source>Generate thumbnail</source>
        <comment>labelGeneratePreview</comment>
        <translation>Generar miniatura</translation>
    </message>
    <message>
        <source>Let us know how we're doing. Your opinion makes a difference</source>
        <comment>labelGiveUsYourOpinion</comment>
        <translation>Díganos qué tal lo estamos haciendo. Su opinión marca la diferencia</translation>
    </message>
    <message>
        <source>Hello</source>
        <comment>labelHello</comment>
        <translation>Hola</translation>
    </message>
    <message>
        <source>Error generating image for thumbnail</source>
        <comment>labelImageNotGenerated</comment>
        <translation>Error al generar la imagen de la miniatura</translation>
    </message>
    <message>
        <source>Invited</source>
        <comment>labelInvited</comment>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Done!</source>
        <comment>labelJobCompleted</comment>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <comment>labelJobFailed</comment>
        <translation>¡Algo salió mal!</translation>
    </message>
    <message>
        <source>Processing...</source>
        <comment>labelJobInProgress</comment>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Waiting to start...</source>
        <comment>labelJobScheduled</comment>
        <translation>Esperando para comenzar...</translation>
    </message>
    <message>
        <source>Key Access</source>
        <comment>labelKeyAccess</comment>
        <translation>Acceso a la clave</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <comment>labelLastAccessed</comment>
        <translation>Último acceso</translation>
    </message>
    <message>
        <source>Learn more about what Kelvarion Vouchly+™ can do for you</source>
        <comment>labelLearnMore</comment>
        <translation>Descubra todo lo que Kelvarion Vouchly+™ puede hacer por usted</translation>
    </message>
    <message>
        <source>Legend</source>
        <comment>labelLegendTitle</comment>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Applicable VEK License Edited/Modified</source>
        <comment>labelLicenseEdited</comment>
        <translation>Licencia del VEK aplicable editada/modificada</translation>
    </message>
    <message>
        <source>License Signed</source>
        <comment>labelLicenseSigned</comment>
        <translation>Licencia firmada</translation>
    </message>
    <message>
        <source>License Updated</source>
        <comment>labelLicenseUpdated</comment>
        <translation>Licencia actualizada</translation>
    </message>
    <message>
        <source>VEK Exchange Licenses</source>
        <comment>labelLicenses</comment>
        <translation>Licencias de intercambio del VEK</translation>
    </message>
    <message>
        <source>Load more</source>
        <comment>labelLoadMore</comment>
        <translation>Cargar más</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>labelLogin</comment>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>labelLoginDescription</comment>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Logout</source>
        <comment>labelLogout</comment>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Users</source>
        <comment>labelManageUsers</comment>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>VEK Activity Map</source>
        <comment>labelMapTitle</comment>
        <translation>Mapa de actividad del VEK</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>labelMessage</comment>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>labelName</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name required</source>
        <comment>labelNameRequired</comment>
        <translation>El nombre es obligatorio</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>labelNext</comment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>No</source>
        <comment>labelNo</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>No tasks are currently in progress</source>
        <comment>labelNoActiveJobs</comment>
        <translation>No hay tareas en curso</translation>
    </message>
    <message>
        <source>No data available</source>
        <comment>labelNoDataAvailable</comment>
        <translation>No hay datos disponibles</translation>
    </message>
    <message>
        <source>No events available</source>
        <comment>labelNoEventsAvailable</comment>
        <translation>No hay eventos disponibles</translation>
    </message>
    <message>
        <source>No files added yet</source>
        <comment>labelNoFilesAdded</comment>
        <translation>Aún no se han añadido archivos</translation>
    </message>
    <message>
        <source>No Message Available</source>
        <comment>labelNoMessage</comment>
        <translation>No hay ningún mensaje disponible</translation>
    </message>
    <message>
        <source>No people added</source>
        <comment>labelNoPeopleAdded</comment>
        <translation>No se han añadido personas</translation>
    </message>
    <message>
        <source>No users found</source>
        <comment>labelNoUsersFound</comment>
        <translation>No se encontraron usuarios</translation>
    </message>
    <message>
        <source># of objects</source>
        <comment>labelNumberOfObjects</comment>
        <translation>N.º de objetos</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>labelOk</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Optional licenses</source>
        <comment>labelOptionalLicenses</comment>
        <translation>Licencias opcionales</translation>
    </message>
    <message>
        <source>Organization Users</source>
        <comment>labelOrganizationUsers</comment>
        <translation>Usuarios de la organización</translation>
    </message>
    <message>
        <source>Ownership Changed</source>
        <comment>labelOwnershipChanged</comment>
        <translation>Titularidad modificada</translation>
    </message>
    <message>
        <source>Ownership Established</source>
        <comment>labelOwnershipEstablished</comment>
        <translation>Titularidad establecida</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>labelPassword</comment>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>People</source>
        <comment>labelPeople</comment>
        <translation>Personas</translation>
    </message>
    <message>
        <source>People Add/Modify</source>
        <comment>labelPeopleAddModify</comment>
        <translation>Personas añadidas/modificadas</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>labelPermissions</comment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>labelPrevious</comment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <comment>labelPrivacyNotice</comment>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <comment>labelProtanopia</comment>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <comment>labelRecentlyOpened</comment>
        <translation>Abiertos recientemente</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>labelRecommended</comment>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Register Account</source>
        <comment>labelRegisterAccount</comment>
        <translation>Registrar cuenta</translation>
    </message>
    <message>
        <source>Registered</source>
        <comment>labelRegistered</comment>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Remember username</source>
        <comment>labelRememberUsername</comment>
        <translation>Recordar nombre de usuario</translation>
    </message>
    <message>
        <source>Required licenses</source>
        <comment>labelRequiredLicenses</comment>
        <translation>Licencias obligatorias</translation>
    </message>
    <message>
        <source>Reset Filters</source>
        <comment>labelResetFilters</comment>
        <translation>Restablecer filtros</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <comment>labelResetPassword</comment>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Revision</source>
        <comment>labelRevision</comment>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>labelSave</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Say more...</source>
        <comment>labelSayMore</comment>
        <translation>Cuéntenos más...</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>labelSeal</comment>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Create &amp; Upload</source>
        <comment>labelSealAndUpload</comment>
        <translation>Crear y subir</translation>
    </message>
    <message>
        <source>Select language</source>
        <comment>labelSelectLanguage</comment>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Send Invite</source>
        <comment>labelSendInvite</comment>
        <translation>Enviar invitación</translation>
    </message>
    <message>
        <source>Server</source>
        <comment>labelSetServer</comment>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Server URL</source>
        <comment>labelSetServerUrl</comment>
        <translation>URL del servidor</translation>
    </message>
    <message>
        <source>Severity</source>
        <comment>labelSeverity</comment>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Shared User Changed</source>
        <comment>labelSharedUserChanged</comment>
        <translation>Usuario compartido modificado</translation>
    </message>
    <message>
        <source>Sign all</source>
        <comment>labelSignAll</comment>
        <translation>Firmar todas</translation>
    </message>
    <message>
        <source>Sign</source>
        <comment>labelSignLicense</comment>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>Signed</source>
        <comment>labelSigned</comment>
        <translation>Firmada</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>labelSize</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Skip</source>
        <comment>labelSkip</comment>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>labelStatus</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>labelSubmit</comment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Success</source>
        <comment>labelSuccess</comment>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Summary</source>
        <comment>labelSummary</comment>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>System Time</source>
        <comment>labelSystemTime</comment>
        <translation>Hora del sistema</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>labelTask</comment>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <comment>labelThankYouForFeedback</comment>
        <translation>Gracias por sus comentarios.</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>labelTitle</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Title required</source>
        <comment>labelTitleRequired</comment>
        <translation>El título es obligatorio</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <comment>labelToolTipReset</comment>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <comment>labelTritanopia</comment>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Your personal AI representative for clear ownership and enforcement of your terms and conditions.  Coming soon!</source>
        <comment>labelLumoComingSoon</comment>
        <translation>Su representante personal de IA para una titularidad clara y el cumplimiento de sus términos y condiciones.  ¡Próximamente!</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>labelType</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unclassified Event</source>
        <comment>labelUnclassified</comment>
        <translation>Evento sin clasificar</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <comment>labelUnknown</comment>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Unknown Event</source>
        <comment>labelUnknownEvent</comment>
        <translation>Evento desconocido</translation>
    </message>
    <message>
        <source>Unknown User</source>
        <comment>labelUnknownUser</comment>
        <translation>Usuario desconocido</translation>
    </message>
    <message>
        <source>Upload VEK</source>
        <comment>labelUpload</comment>
        <translation>Subir VEK</translation>
    </message>
    <message>
        <source>Upload process started. We will notify you when it's uploaded</source>
        <comment>labelUploadProcessStarted</comment>
        <translation>Se ha iniciado la subida. Le avisaremos cuando termine</translation>
    </message>
    <message>
        <source>User email is required</source>
        <comment>labelUserEmailRequired</comment>
        <translation>El correo electrónico del usuario es obligatorio</translation>
    </message>
    <message>
        <source>Kelvarion User Master License</source>
        <comment>labelUserMasterLicense</comment>
        <translation>Licencia maestra de usuario de Kelvarion</translation>
    </message>
    <message>
        <source>Users</source>
        <comment>labelUsers</comment>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Please fill the required fields</source>
        <comment>labelValidationError</comment>
        <translation>Rellene los campos obligatorios</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>labelVersion</comment>
        <translation>Versión</translation>
    </message>
    <message>
        <source>View</source>
        <comment>labelView</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in app</source>
        <comment>labelViewInApp</comment>
        <translation>Ver en la aplicación</translation>
    </message>
    <message>
        <source>Would you like to to open</source>
        <comment>labelWantToOpenVek</comment>
        <translation>¿Desea abrir</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>labelWarning</comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>labelWelcome</comment>
        <translation>¡Bienvenido</translation>
    </message>
    <message>
        <source>Who can see</source>
        <comment>labelWhoCanSee</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>labelYes</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Your access to this VEK™, along with all shared users' access and information related to this VEK™ will be permanently deleted. This action cannot be undone. Are you sure you want to proceed?</source>
        <comment>labelconfirmDeleteVekMessage</comment>
        <translation>Su acceso a este VEK™, junto con el acceso de todos los usuarios con quienes se ha compartido y la información relacionada con este VEK™, se eliminará de forma permanente. Esta acción no se puede deshacer. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <comment>labelconfirmDeleteTitle</comment>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>listItemBugFeatureReport</comment>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Create VEK</source>
        <comment>listItemCreateVEK</comment>
        <translation>Crear VEK</translation>
    </message>
    <message>
        <source>VEKs Shared with Me</source>
        <comment>listItemVeksSharedWithMe</comment>
        <translation>VEK compartidos conmigo</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>listItemHome</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>My VEK Vault</source>
        <comment>listItemMyVeks</comment>
        <translation>Mi bóveda de VEK</translation>
    </message>
    <message>
        <source>Open VEK</source>
        <comment>listItemOpenVek</comment>
        <translation>Abrir VEK</translation>
    </message>
    <message>
        <source>Kelvarion Lumo™</source>
        <comment>listItemKelvarionLumoAiAssistant</comment>
        <translation>Kelvarion Lumo™</translation>
    </message>
    <message>
        <source>Start Timelapse</source>
        <comment>startTimelapse</comment>
        <translation>Iniciar secuencia temporal</translation>
    </message>
    <message>
        <source>Stop Timelapse</source>
        <comment>stopTimelapse</comment>
        <translation>Detener secuencia temporal</translation>
    </message>
    <message>
        <source>Unknown Date</source>
        <comment>unknownDate</comment>
        <translation>Fecha desconocida</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>zoomIn</comment>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>zoomOut</comment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Events for %1</source>
        <comment>labelEventsForType</comment>
        <translation>Eventos para %1</translation>
    </message>
    <message>
        <source>Showing events up to: %1</source>
        <comment>showingEventsUpTo</comment>
        <translation>Mostrando eventos hasta: %1</translation>
    </message>
</context>
</TS>
