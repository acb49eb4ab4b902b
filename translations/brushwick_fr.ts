<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Only the beginning is shown.</source>
        <translation>Seul le début est affiché.</translation>
    </message>
    <message>
        <source>NO EXCLUSIONS</source>
        <translation>AUCUNE EXCLUSION</translation>
    </message>
    <message>
        <source>ADD PATTERNS TO SKIP DURING SCANS</source>
        <translation>AJOUTEZ DES MOTIFS À IGNORER PENDANT LES ANALYSES</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTÈME</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>CLAIR</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>SOMBRE</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ResultsListModel</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsView</name>
    <message numerus="yes">
        <source>MOVE %n FILE(S) TO TRASH?</source>
        <translation>
            <numerusform>METTRE %n FICHIER À LA CORBEILLE&#xa0;?</numerusform>
            <numerusform>METTRE %n FICHIERS À LA CORBEILLE&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n item(s) to %1.</source>
        <translation>
            <numerusform>%n élément exporté vers %1.</numerusform>
            <numerusform>%n éléments exportés vers %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>TrashedPanelView</name>
    <message numerus="yes">
        <source>%n FILE(S) MOVED TO TRASH</source>
        <translation>
            <numerusform>%n FICHIER MIS À LA CORBEILLE</numerusform>
            <numerusform>%n FICHIERS MIS À LA CORBEILLE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n MORE UNDOABLE OPERATION(S)</source>
        <translation>
            <numerusform>%n AUTRE OPÉRATION ANNULABLE</numerusform>
            <numerusform>%n AUTRES OPÉRATIONS ANNULABLES</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::AppStats</name>
    <message>
        <source>0 bytes</source>
        <translation>0 octet</translation>
    </message>
</context>
<context>
    <name>app::MainViewModel</name>
    <message>
        <source>Not an application bundle</source>
        <translation>Ce n’est pas un paquet d’application</translation>
    </message>
    <message>
        <source>Could not read app bundle</source>
        <translation>Impossible de lire le paquet d’application</translation>
    </message>
    <message>
        <source>Not an application: choose a desktop entry (.desktop) or an AppImage</source>
        <translation>Ce n’est pas une application&#xa0;: choisissez une entrée de bureau (.desktop) ou une AppImage</translation>
    </message>
    <message>
        <source>No files selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>No related files found for &quot;%1&quot;</source>
        <extracomment>%1 is the application&apos;s name</extracomment>
        <translation>Aucun fichier lié trouvé pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Starting scan...</source>
        <translation>Démarrage de l’analyse...</translation>
    </message>
    <message>
        <source>Starting deep scan...</source>
        <translation>Démarrage de l’analyse approfondie...</translation>
    </message>
    <message>
        <source>Scanning for leftovers...</source>
        <translation>Recherche des restes...</translation>
    </message>
</context>
<context>
    <name>app::RemovalWatchSetting</name>
    <message>
        <source>Brushwick removal watcher</source>
        <extracomment>The name of the removal watcher&apos;s autostart entry, as the session&apos;s list of startup programs shows it</extracomment>
        <translation>Surveillance des suppressions de Brushwick</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <extracomment>%1 is the path of the autostart entry</extracomment>
        <translation>impossible d’écrire %1</translation>
    </message>
    <message>
        <source>could not remove %1</source>
        <extracomment>%1 is the path of the autostart entry</extracomment>
        <translation>impossible de supprimer %1</translation>
    </message>
</context>
<context>
    <name>app::RemovalWatcher</name>
    <message>
        <source>Review the files to move them to the Trash, or dismiss them. Nothing is moved without you.</source>
        <translation>Examinez les fichiers pour les mettre à la corbeille, ou ignorez-les. Rien n’est déplacé sans vous.</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>A notice&apos;s button: opens the window on the files the removed app left</extracomment>
        <translation>Examiner</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>A notice&apos;s button: forgets the files the removed app left, moving nothing</extracomment>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>app::TrashController</name>
    <message>
        <source>Delete was unsuccessful. Some files could not be moved.</source>
        <translation>La suppression a échoué. Certains fichiers n’ont pas pu être déplacés.</translation>
    </message>
    <message>
        <source>Delete was unsuccessful. Full Disk Access is required. Open System Settings &gt; Privacy &amp; Security &gt; Full Disk Access and add Brushwick.</source>
        <translation>La suppression a échoué. L’accès complet au disque est requis. Ouvrez Réglages Système &gt; Confidentialité et sécurité &gt; Accès complet au disque et ajoutez Brushwick.</translation>
    </message>
    <message>
        <source>Could not restore files. They may have been permanently deleted.</source>
        <translation>Impossible de restaurer les fichiers. Ils ont peut-être été supprimés définitivement.</translation>
    </message>
    <message>
        <source>Move to Trash interrupted. The items already moved were put back.</source>
        <translation>Mise à la corbeille interrompue. Les éléments déjà déplacés ont été remis en place.</translation>
    </message>
    <message>
        <source>The undo journal could not be written: this move cannot be undone once Brushwick quits.</source>
        <translation>Le journal d’annulation n’a pas pu être écrit&#xa0;: ce déplacement ne pourra plus être annulé une fois Brushwick quitté.</translation>
    </message>
    <message>
        <source>The undo journal could not be updated: the command line may still offer to undo this move.</source>
        <translation>Le journal d’annulation n’a pas pu être mis à jour&#xa0;: la ligne de commande peut encore proposer d’annuler ce déplacement.</translation>
    </message>
    <message numerus="yes">
        <source>Put back %n item(s) from a move to the Trash that was cut short.</source>
        <translation>
            <numerusform>%n élément d’une mise à la corbeille interrompue a été remis en place.</numerusform>
            <numerusform>%n éléments d’une mise à la corbeille interrompue ont été remis en place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::TrashService</name>
    <message>
        <source>Full Disk Access is required to delete files. Open System Settings &gt; Privacy &amp; Security &gt; Full Disk Access and add Brushwick.</source>
        <translation>L’accès complet au disque est requis pour supprimer des fichiers. Ouvrez Réglages Système &gt; Confidentialité et sécurité &gt; Accès complet au disque et ajoutez Brushwick.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>“%1” is running. Quit it and try again.</source>
        <extracomment>%1 is the name of the file or folder that holds the running program</extracomment>
        <translation>«&#xa0;%1&#xa0;» est en cours d’exécution. Quittez le programme et réessayez.</translation>
    </message>
    <message>
        <source>Could not move &quot;%1&quot; to Trash. Administrator privileges may be required.</source>
        <extracomment>%1 is the file&apos;s or folder&apos;s name</extracomment>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille. Des droits d’administrateur sont peut-être nécessaires.</translation>
    </message>
    <message>
        <source>Could not move &quot;%1&quot; to Trash: %2</source>
        <extracomment>%1 is the file&apos;s or folder&apos;s name, %2 the system&apos;s words for the error</extracomment>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>app::Uninstaller</name>
    <message>
        <source>The snap %1 is no longer installed.</source>
        <translation>Le snap %1 n’est plus installé.</translation>
    </message>
    <message>
        <source>The Flatpak app %1 is no longer installed.</source>
        <translation>L’application Flatpak %1 n’est plus installée.</translation>
    </message>
    <message>
        <source>The package %1 is no longer installed.</source>
        <translation>Le paquet %1 n’est plus installé.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list: %1 the names so far, %2 the next one</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last name of a list: %1 the names before it, %2 the last one</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The snap %1 was not removed. %2</source>
        <extracomment>%1 is the snap&apos;s name, %2 a sentence saying why</extracomment>
        <translation>Le snap %1 n’a pas été supprimé. %2</translation>
    </message>
    <message>
        <source>The Flatpak app %1 was not removed. %2</source>
        <extracomment>%1 is the Flatpak app&apos;s id, %2 a sentence saying why</extracomment>
        <translation>L’application Flatpak %1 n’a pas été supprimée. %2</translation>
    </message>
    <message>
        <source>The package %1 was not removed. %2</source>
        <extracomment>%1 is the package&apos;s name, %2 a sentence saying why</extracomment>
        <translation>Le paquet %1 n’a pas été supprimé. %2</translation>
    </message>
    <message>
        <source>Removed the snap %1.</source>
        <translation>Le snap %1 a été supprimé.</translation>
    </message>
    <message>
        <source>Removed the Flatpak app %1.</source>
        <translation>L’application Flatpak %1 a été supprimée.</translation>
    </message>
    <message>
        <source>Removed the package %1.</source>
        <translation>Le paquet %1 a été supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>Removed the snap %1 and moved %n item(s) to the Trash. Undo puts the files back; the snap must be installed again.</source>
        <extracomment>%1 is the snap&apos;s name; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>Le snap %1 a été supprimé et %n élément a été mis à la corbeille. Annuler remet les fichiers en place&#xa0;; le snap devra être réinstallé.</numerusform>
            <numerusform>Le snap %1 a été supprimé et %n éléments ont été mis à la corbeille. Annuler remet les fichiers en place&#xa0;; le snap devra être réinstallé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed the Flatpak app %1 and moved %n item(s) to the Trash. Undo puts the files back; the Flatpak app must be installed again.</source>
        <extracomment>%1 is the Flatpak app&apos;s id; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>L’application Flatpak %1 a été supprimée et %n élément a été mis à la corbeille. Annuler remet les fichiers en place&#xa0;; l’application Flatpak devra être réinstallée.</numerusform>
            <numerusform>L’application Flatpak %1 a été supprimée et %n éléments ont été mis à la corbeille. Annuler remet les fichiers en place&#xa0;; l’application Flatpak devra être réinstallée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed the package %1 and moved %n item(s) to the Trash. Undo puts the files back; the package must be installed again.</source>
        <extracomment>%1 is the package&apos;s name; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>Le paquet %1 a été supprimé et %n élément a été mis à la corbeille. Annuler remet les fichiers en place&#xa0;; le paquet devra être réinstallé.</numerusform>
            <numerusform>Le paquet %1 a été supprimé et %n éléments ont été mis à la corbeille. Annuler remet les fichiers en place&#xa0;; le paquet devra être réinstallé.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system message bus is not running, so the package manager cannot be reached.</source>
        <translation>Le bus de messages du système ne fonctionne pas&#xa0;: le gestionnaire de paquets est injoignable.</translation>
    </message>
    <message>
        <source>snapd is not running.</source>
        <translation>snapd ne fonctionne pas.</translation>
    </message>
    <message>
        <source>snapd is not running (%1).</source>
        <extracomment>%1: snapd&apos;s own words on it, as it gave them</extracomment>
        <translation>snapd ne fonctionne pas (%1).</translation>
    </message>
    <message>
        <source>Flatpak&apos;s system helper is not available on this system.</source>
        <translation>L’assistant système de Flatpak n’est pas disponible sur ce système.</translation>
    </message>
    <message>
        <source>Flatpak&apos;s system helper is not available on this system (%1).</source>
        <extracomment>%1: libflatpak&apos;s own words on it, as it gave them</extracomment>
        <translation>L’assistant système de Flatpak n’est pas disponible sur ce système (%1).</translation>
    </message>
    <message>
        <source>PackageKit is not installed on this system, so Brushwick cannot remove packages.</source>
        <translation>PackageKit n’est pas installé sur ce système&#xa0;: Brushwick ne peut donc pas supprimer de paquets.</translation>
    </message>
    <message>
        <source>PackageKit did not answer.</source>
        <translation>PackageKit n’a pas répondu.</translation>
    </message>
    <message>
        <source>Removing an app from the system installation needs an administrator&apos;s approval, which was not given (the password prompt was refused or dismissed, no authentication agent is running, or the system&apos;s policy does not allow it).</source>
        <translation>Supprimer une application de l’installation du système demande l’accord d’un administrateur, qui n’a pas été donné (la demande de mot de passe a été refusée ou fermée, aucun agent d’authentification ne fonctionne, ou la politique du système ne le permet pas).</translation>
    </message>
    <message>
        <source>%1 flatpak said: %2</source>
        <extracomment>%1: the sentence before, on the refused approval; %2: flatpak&apos;s own words, as it gave them</extracomment>
        <translation>%1 Message de flatpak&#xa0;: %2</translation>
    </message>
    <message>
        <source>Authorisation was refused.</source>
        <translation>L’autorisation a été refusée.</translation>
    </message>
    <message>
        <source>Authorisation was refused (%1).</source>
        <extracomment>%1: the package system&apos;s own words on it, as it gave them</extracomment>
        <translation>L’autorisation a été refusée (%1).</translation>
    </message>
    <message>
        <source>The removal was cancelled.</source>
        <translation>La suppression a été annulée.</translation>
    </message>
    <message>
        <source>snapd did not finish in time.</source>
        <translation>snapd n’a pas terminé à temps.</translation>
    </message>
    <message>
        <source>flatpak did not finish in time.</source>
        <translation>flatpak n’a pas terminé à temps.</translation>
    </message>
    <message>
        <source>The package manager did not finish in time.</source>
        <translation>Le gestionnaire de paquets n’a pas terminé à temps.</translation>
    </message>
    <message>
        <source>Another package manager kept the package database locked until Brushwick stopped waiting for it. Try again once the other one has finished.</source>
        <translation>Un autre gestionnaire de paquets a gardé la base de données des paquets verrouillée jusqu’à ce que Brushwick cesse de l’attendre. Réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>snapd sent an answer Brushwick cannot read.</source>
        <translation>snapd a envoyé une réponse que Brushwick ne sait pas lire.</translation>
    </message>
    <message>
        <source>snapd sent an answer Brushwick cannot read (%1).</source>
        <extracomment>%1: what was wrong with snapd&apos;s answer</extracomment>
        <translation>snapd a envoyé une réponse que Brushwick ne sait pas lire (%1).</translation>
    </message>
    <message>
        <source>flatpak sent an answer Brushwick cannot read.</source>
        <translation>flatpak a envoyé une réponse que Brushwick ne sait pas lire.</translation>
    </message>
    <message>
        <source>The package manager sent an answer Brushwick cannot read.</source>
        <translation>Le gestionnaire de paquets a envoyé une réponse que Brushwick ne sait pas lire.</translation>
    </message>
    <message>
        <source>flatpak failed.</source>
        <translation>flatpak a échoué.</translation>
    </message>
    <message>
        <source>flatpak said: %1</source>
        <extracomment>%1: flatpak&apos;s own words, as it gave them</extracomment>
        <translation>Message de flatpak&#xa0;: %1</translation>
    </message>
    <message>
        <source>snapd could not remove the snap.</source>
        <translation>snapd n’a pas pu supprimer le snap.</translation>
    </message>
    <message>
        <source>The package manager reported an error.</source>
        <translation>Le gestionnaire de paquets a signalé une erreur.</translation>
    </message>
    <message>
        <source>Starting the removal of the snap %1</source>
        <translation>Début de la suppression du snap %1</translation>
    </message>
    <message>
        <source>Starting the removal of the Flatpak app %1</source>
        <translation>Début de la suppression de l’application Flatpak %1</translation>
    </message>
    <message>
        <source>Starting the removal of the package %1</source>
        <translation>Début de la suppression du paquet %1</translation>
    </message>
    <message>
        <source>Waiting for the package manager to finish its other tasks</source>
        <translation>Attente de la fin des autres tâches du gestionnaire de paquets</translation>
    </message>
    <message>
        <source>Waiting for authorisation</source>
        <translation>Attente de l’autorisation</translation>
    </message>
    <message>
        <source>Waiting for the package manager lock</source>
        <translation>Attente du verrou du gestionnaire de paquets</translation>
    </message>
    <message>
        <source>Another package manager (apt, dpkg or a software centre) is using it; the removal goes on as soon as it has finished.</source>
        <translation>Un autre gestionnaire de paquets (apt, dpkg ou une logithèque) l’utilise&#xa0;; la suppression reprendra dès qu’il aura terminé.</translation>
    </message>
    <message>
        <source>Resolving what removing the snap %1 takes</source>
        <translation>Calcul de ce qu’implique la suppression du snap %1</translation>
    </message>
    <message>
        <source>Resolving what removing the Flatpak app %1 takes</source>
        <translation>Calcul de ce qu’implique la suppression de l’application Flatpak %1</translation>
    </message>
    <message>
        <source>Resolving what removing the package %1 takes</source>
        <translation>Calcul de ce qu’implique la suppression du paquet %1</translation>
    </message>
    <message>
        <source>Removing the snap %1</source>
        <translation>Suppression du snap %1</translation>
    </message>
    <message>
        <source>Removing the Flatpak app %1</source>
        <translation>Suppression de l’application Flatpak %1</translation>
    </message>
    <message>
        <source>Removing the package %1</source>
        <translation>Suppression du paquet %1</translation>
    </message>
    <message>
        <source>Finishing the removal of the snap %1</source>
        <translation>Fin de la suppression du snap %1</translation>
    </message>
    <message>
        <source>Finishing the removal of the Flatpak app %1</source>
        <translation>Fin de la suppression de l’application Flatpak %1</translation>
    </message>
    <message>
        <source>Finishing the removal of the package %1</source>
        <translation>Fin de la suppression du paquet %1</translation>
    </message>
    <message numerus="yes">
        <source>Removing %1 would also remove %2, which depend on it. Brushwick removes one package at a time; remove those first if you no longer need them.</source>
        <extracomment>%1 is the package asked for; %2 the packages that need it, as a list (&quot;a, b and c&quot;); %n how many those are</extracomment>
        <translation>
            <numerusform>Supprimer %1 supprimerait aussi %2, qui en dépend. Brushwick supprime un paquet à la fois&#xa0;; supprimez d’abord celui-ci si vous n’en avez plus besoin.</numerusform>
            <numerusform>Supprimer %1 supprimerait aussi %2, qui en dépendent. Brushwick supprime un paquet à la fois&#xa0;; supprimez d’abord ceux-ci si vous n’en avez plus besoin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Brushwick will not remove %1: %2.</source>
        <extracomment>%1 is the package; %2 why the package database says it must stay, as a clause</extracomment>
        <translation>Brushwick ne supprimera pas %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 (%2%)...</source>
        <extracomment>A removal&apos;s progress: %1 what it is doing, %2 how far it is in percent</extracomment>
        <translation>%1 (%2&#xa0;%)...</translation>
    </message>
    <message>
        <source>%1...</source>
        <extracomment>A removal&apos;s progress where no figure is known: %1 what it is doing</extracomment>
        <translation>%1...</translation>
    </message>
    <message>
        <source>the snap %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the snap&apos;s name</extracomment>
        <translation>le snap %1</translation>
    </message>
    <message>
        <source>the Flatpak app %1 from the user installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id</extracomment>
        <translation>l’application Flatpak %1 de l’installation de l’utilisateur</translation>
    </message>
    <message>
        <source>the Flatpak app %1 (%2) from the user installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id, %2 its ref (&quot;app/org.example.App/x86_64/stable&quot;)</extracomment>
        <translation>l’application Flatpak %1 (%2) de l’installation de l’utilisateur</translation>
    </message>
    <message>
        <source>the Flatpak app %1 from the system installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id</extracomment>
        <translation>l’application Flatpak %1 de l’installation du système</translation>
    </message>
    <message>
        <source>the Flatpak app %1 (%2) from the system installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id, %2 its ref (&quot;app/org.example.App/x86_64/stable&quot;)</extracomment>
        <translation>l’application Flatpak %1 (%2) de l’installation du système</translation>
    </message>
    <message>
        <source>Brushwick cannot remove “%1” itself: no package it knows owns it.</source>
        <extracomment>%1 is the application&apos;s name</extracomment>
        <translation>Brushwick ne peut pas supprimer l’application «&#xa0;%1&#xa0;» elle-même&#xa0;: aucun paquet connu ne la fournit.</translation>
    </message>
    <message>
        <source>The package manager cannot remove %1.</source>
        <translation>Le gestionnaire de paquets ne peut pas supprimer %1.</translation>
    </message>
    <message>
        <source>Nothing was removed: %1</source>
        <extracomment>%1: the sentence that says why the files could not be moved to the Trash</extracomment>
        <translation>Rien n’a été supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was removed: the files could not be moved to the Trash.</source>
        <translation>Rien n’a été supprimé&#xa0;: les fichiers n’ont pas pu être mis à la corbeille.</translation>
    </message>
    <message>
        <source>Stopped before the package was removed. The files were put back.</source>
        <translation>Arrêt avant la suppression du paquet. Les fichiers ont été remis en place.</translation>
    </message>
    <message>
        <source>Putting the files back</source>
        <translation>Remise en place des fichiers</translation>
    </message>
    <message>
        <source>%1 The files were put back.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Les fichiers ont été remis en place.</translation>
    </message>
    <message>
        <source>%1 Some files could not be put back; they are in the Trash.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Certains fichiers n’ont pas pu être remis en place&#xa0;; ils sont dans la corbeille.</translation>
    </message>
    <message>
        <source>%1 Its files are still in the Trash: another move to the Trash came after them, so undo that one first.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Ses fichiers sont encore dans la corbeille&#xa0;: une autre mise à la corbeille a eu lieu après, annulez-la d’abord.</translation>
    </message>
    <message>
        <source>the RPM package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the RPM packages (&quot;vim and vim-common&quot;)</extracomment>
        <translation>le paquet RPM %1</translation>
    </message>
    <message>
        <source>the pacman package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the pacman packages (&quot;vim and vim-runtime&quot;)</extracomment>
        <translation>le paquet pacman %1</translation>
    </message>
    <message>
        <source>the package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the packages (&quot;vim and vim-runtime&quot;)</extracomment>
        <translation>le paquet %1</translation>
    </message>
</context>
<context>
    <name>app::UpdateCheck</name>
    <message>
        <source>The update server did not respond.</source>
        <translation>Le serveur de mises à jour n’a pas répondu.</translation>
    </message>
    <message>
        <source>The update server returned no data.</source>
        <translation>Le serveur de mises à jour n’a renvoyé aucune donnée.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Les informations de mise à jour n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The update server returned HTTP %1.</source>
        <extracomment>%1 is the HTTP status code the server answered with (404, 503)</extracomment>
        <translation>Le serveur de mises à jour a répondu HTTP %1.</translation>
    </message>
</context>
<context>
    <name>brushwick-watch</name>
    <message>
        <source>Usage: brushwick-watch
Watches for removed apps and tells when one leaves files behind.
Turn it on or off with `brushwick-cli watch --enable` or `--disable`.</source>
        <translation>Utilisation&#xa0;: brushwick-watch
Surveille les applications supprimées et prévient quand l’une d’elles
laisse des fichiers.
Activez ou désactivez la surveillance avec `brushwick-cli watch --enable`
ou `--disable`.</translation>
    </message>
    <message>
        <source>brushwick-watch: unknown option &apos;%1&apos;</source>
        <translation>brushwick-watch&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>brushwick-watch: only the Linux layout is watched</source>
        <translation>brushwick-watch&#xa0;: seule la structure Linux est surveillée</translation>
    </message>
    <message>
        <source>brushwick-watch: already running</source>
        <translation>brushwick-watch&#xa0;: déjà en cours d’exécution</translation>
    </message>
    <message>
        <source>brushwick-watch: cannot write in %1, where it keeps what it saw</source>
        <translation>brushwick-watch&#xa0;: impossible d’écrire dans %1, où sont gardées ses observations</translation>
    </message>
    <message>
        <source>brushwick-watch: no session bus; findings are kept for the window</source>
        <translation>brushwick-watch&#xa0;: pas de bus de session&#xa0;; les découvertes sont gardées pour la fenêtre</translation>
    </message>
</context>
<context>
    <name>cli::AppResolver</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the applications of a list, %1 those so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their ids or paths: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications, each with its id and, where ids repeat, its path.</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» correspond à %n application&#xa0;; indiquez son identifiant ou son chemin&#xa0;: %2</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» correspond à %n applications&#xa0;; indiquez l’un de leurs identifiants ou chemins&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their ids: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications, each with its id.</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» correspond à %n application&#xa0;; indiquez son identifiant&#xa0;: %2</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» correspond à %n applications&#xa0;; indiquez l’un de leurs identifiants&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their bundle identifiers or paths: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications with their bundle identifiers and paths.</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» correspond à %n application&#xa0;; indiquez son identifiant de paquet ou son chemin&#xa0;: %2</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» correspond à %n applications&#xa0;; indiquez l’un de leurs identifiants de paquet ou chemins&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their bundle identifiers: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications with their bundle identifiers.</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» correspond à %n application&#xa0;; indiquez son identifiant de paquet&#xa0;: %2</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» correspond à %n applications&#xa0;; indiquez l’un de leurs identifiants de paquet&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <extracomment>%1 is the path typed.</extracomment>
        <translation>fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>no installed application has the name, application id, desktop id, program or package &apos;%1&apos; (see brushwick-cli apps, or give the path of its desktop entry or AppImage)</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>aucune application installée n’a pour nom, identifiant d’application, identifiant de bureau, programme ou paquet «&#xa0;%1&#xa0;» (voir brushwick-cli apps, ou indiquez le chemin de son entrée de bureau ou de son AppImage)</translation>
    </message>
    <message>
        <source>no installed application has the name or bundle identifier &apos;%1&apos; (see brushwick-cli apps, or give the bundle&apos;s path)</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>aucune application installée n’a pour nom ou identifiant de paquet «&#xa0;%1&#xa0;» (voir brushwick-cli apps, ou indiquez le chemin du paquet)</translation>
    </message>
</context>
<context>
    <name>cli::CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument typed.</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--enable and --disable cannot be combined</source>
        <translation>--enable et --disable ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>scan needs one application</source>
        <translation>scan demande une application</translation>
    </message>
    <message>
        <source>--yes and --dry-run go with --trash</source>
        <translation>--yes et --dry-run s’utilisent avec --trash</translation>
    </message>
    <message>
        <source>--trash cannot be combined with --csv or --json</source>
        <translation>--trash ne peut pas être combiné avec --csv ou --json</translation>
    </message>
    <message>
        <source>uninstall needs one application</source>
        <translation>uninstall demande une application</translation>
    </message>
    <message>
        <source>trash needs at least one path</source>
        <translation>trash demande au moins un chemin</translation>
    </message>
    <message>
        <source>--list cannot be combined with --yes or --dry-run</source>
        <translation>--list ne peut pas être combiné avec --yes ou --dry-run</translation>
    </message>
    <message>
        <source>exclusions %1 needs exactly one pattern</source>
        <extracomment>%1 is the action typed, add or remove.</extracomment>
        <translation>exclusions %1 demande exactement un motif</translation>
    </message>
    <message>
        <source>unknown exclusions action &apos;%1&apos; (list, add or remove)</source>
        <extracomment>%1 is what was typed; list, add and remove are the actions&apos; names.</extracomment>
        <translation>action inconnue pour exclusions&#xa0;: «&#xa0;%1&#xa0;» (list, add ou remove)</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv et --json ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--layout needs macos, linux or automatic</source>
        <extracomment>macos, linux and automatic are the values typed after --layout.</extracomment>
        <translation>--layout demande macos, linux ou automatic</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (macos, linux or automatic)</source>
        <extracomment>%1 is what was typed; macos, linux and automatic are the values --layout takes.</extracomment>
        <translation>structure inconnue «&#xa0;%1&#xa0;» (macos, linux ou automatic)</translation>
    </message>
    <message>
        <source>--leftover-rules needs all or automatic</source>
        <extracomment>all and automatic are the values typed after --leftover-rules.</extracomment>
        <translation>--leftover-rules demande all ou automatic</translation>
    </message>
    <message>
        <source>unknown leftover rules &apos;%1&apos; (all or automatic)</source>
        <extracomment>%1 is what was typed; all and automatic are the values --leftover-rules takes.</extracomment>
        <translation>règles de restes inconnues «&#xa0;%1&#xa0;» (all ou automatic)</translation>
    </message>
    <message>
        <source>--search needs a text</source>
        <translation>--search demande un texte</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option typed, %2 the command&apos;s name (scan, trash, ...).</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;» pour %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option typed.</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>commande manquante</translation>
    </message>
</context>
<context>
    <name>cli::Commands</name>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>impossible d’écrire la sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A remark below the results or a message, after &quot;brushwick-cli: &quot;.</extracomment>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <extracomment>A count of files and folders.</extracomment>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line on one file: %1 is its path, %2 what happened to it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list, %1 the names so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>putting back a move to the Trash that was cut short first; please wait</source>
        <translation>remise en place d’abord d’une mise à la corbeille interrompue&#xa0;; veuillez patienter</translation>
    </message>
    <message>
        <source>still putting back what had moved; please wait</source>
        <translation>remise en place de ce qui avait été déplacé en cours&#xa0;; veuillez patienter</translation>
    </message>
    <message>
        <source>interrupted before anything was moved</source>
        <translation>interrompu avant tout déplacement</translation>
    </message>
    <message>
        <source>interrupted; put back the %1 already moved to the Trash</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>interrompu&#xa0;; ce qui était déjà à la corbeille a été remis en place (%1)</translation>
    </message>
    <message>
        <source>interrupted; put back %1 of the %2 already moved to the Trash; the others are still in it</source>
        <extracomment>%1 is a number, %2 a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>interrompu&#xa0;; %1 sur %2 déjà mis à la corbeille ont été remis en place&#xa0;; les autres y sont encore</translation>
    </message>
    <message>
        <source>interrupted before anything was put back; the batch stays in the journal</source>
        <translation>interrompu avant toute remise en place&#xa0;; le lot reste dans le journal</translation>
    </message>
    <message>
        <source>interrupted; moved the %1 already put back to the Trash again; the batch stays in the journal</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>interrompu&#xa0;; ce qui était déjà revenu a de nouveau été mis à la corbeille (%1)&#xa0;; le lot reste dans le journal</translation>
    </message>
    <message>
        <source>interrupted; moved %1 of the %2 already put back to the Trash again; the others stay where they are</source>
        <extracomment>%1 is a number, %2 a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>interrompu&#xa0;; %1 sur %2 déjà revenus ont de nouveau été mis à la corbeille&#xa0;; les autres restent où ils sont</translation>
    </message>
    <message>
        <source>%1: File not found</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>%1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>dry run: the move would fail; nothing moved</source>
        <translation>simulation&#xa0;: le déplacement échouerait&#xa0;; rien n’a été déplacé</translation>
    </message>
    <message>
        <source>Dry run: %1 (%2) would move to the Trash; nothing moved.</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 their size (&quot;1.2 MB&quot;).</extracomment>
        <translation>Simulation&#xa0;: mise à la corbeille de %1 (%2)&#xa0;; rien n’a été déplacé.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 their size (&quot;1.2 MB&quot;).</extracomment>
        <translation>Mettre %1 (%2) à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to move files to the Trash</source>
        <translation>l’entrée standard n’est pas un terminal&#xa0;; ajoutez --yes pour mettre des fichiers à la corbeille</translation>
    </message>
    <message>
        <source>nothing moved</source>
        <translation>rien n’a été déplacé</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>Mis à la corbeille&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the undo journal could not be written: &apos;brushwick-cli undo&apos; cannot put these items back; restore them from the Trash</source>
        <translation>le journal d’annulation n’a pas pu être écrit&#xa0;: «&#xa0;brushwick-cli undo&#xa0;» ne pourra pas remettre ces éléments en place&#xa0;; restaurez-les depuis la corbeille</translation>
    </message>
    <message>
        <source>the move to the Trash failed</source>
        <translation>la mise à la corbeille a échoué</translation>
    </message>
    <message>
        <source>window</source>
        <comment>front end</comment>
        <extracomment>In the list of batches: moved to the Trash in Brushwick&apos;s window.</extracomment>
        <translation>fenêtre</translation>
    </message>
    <message>
        <source>command line</source>
        <comment>front end</comment>
        <extracomment>In the list of batches: moved to the Trash by brushwick-cli.</extracomment>
        <translation>ligne de commande</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <extracomment>Below the first paths of a batch: how many more it holds.</extracomment>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>its Trash record is gone</source>
        <extracomment>Why a file cannot come back from the Trash.</extracomment>
        <translation>son enregistrement dans la corbeille a disparu</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <extracomment>A file that stays in the Trash: %1 is its path, %2 why.</extracomment>
        <translation>%1 ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>these files went with %1, which was removed; the files are back, and it must be installed again: %2</source>
        <extracomment>%1 is a package&apos;s name, %2 the command that installs it again.</extracomment>
        <translation>ces fichiers sont partis avec %1, qui a été supprimé&#xa0;; les fichiers sont revenus, mais il faut le réinstaller&#xa0;: %2</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>rien à annuler</translation>
    </message>
    <message>
        <source>Dry run: %1 would come back from the Trash; nothing moved.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>Simulation&#xa0;: restauration de %1 depuis la corbeille&#xa0;; rien n’a été déplacé.</translation>
    </message>
    <message>
        <source>Put back %1 from the Trash?</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>Restaurer %1 depuis la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to put files back</source>
        <translation>l’entrée standard n’est pas un terminal&#xa0;; ajoutez --yes pour restaurer des fichiers</translation>
    </message>
    <message>
        <source>nothing put back</source>
        <translation>rien n’a été restauré</translation>
    </message>
    <message>
        <source>Put back %1 from the Trash.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>Restauré depuis la corbeille&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the undo journal could not be updated: &apos;brushwick-cli undo&apos; may offer these items again although they are back</source>
        <translation>le journal d’annulation n’a pas pu être mis à jour&#xa0;: «&#xa0;brushwick-cli undo&#xa0;» peut proposer de nouveau ces éléments bien qu’ils soient revenus</translation>
    </message>
    <message>
        <source>the scan found nothing</source>
        <translation>l’analyse n’a rien trouvé</translation>
    </message>
    <message>
        <source>%1 not ticked by default (vendor siblings, name variants) left in place; `brushwick-cli trash PATH` moves any that belong to %2</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 the application&apos;s name.</extracomment>
        <translation>non cochés par défaut (apparentés par l’éditeur, variantes du nom), laissés en place&#xa0;: %1&#xa0;; `brushwick-cli trash PATH` déplace ceux qui appartiennent à %2</translation>
    </message>
    <message>
        <source>No leftover files found</source>
        <translation>Aucun fichier restant trouvé</translation>
    </message>
    <message>
        <source>Packages to remove: %1</source>
        <extracomment>%1 lists the packages&apos; names.</extracomment>
        <translation>Paquets à supprimer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Flatpak to remove: %1 (user installation)</source>
        <extracomment>%1 is the Flatpak&apos;s ref or id, installed for this user only.</extracomment>
        <translation>Flatpak à supprimer&#xa0;: %1 (installation de l’utilisateur)</translation>
    </message>
    <message>
        <source>Flatpak to remove: %1 (system installation)</source>
        <extracomment>%1 is the Flatpak&apos;s ref or id, installed for every user of the system.</extracomment>
        <translation>Flatpak à supprimer&#xa0;: %1 (installation du système)</translation>
    </message>
    <message>
        <source>Dry run: %1 would be removed and no files moved to the Trash; nothing changed.</source>
        <extracomment>%1 names what is removed, such as &quot;the package geany&quot;.</extracomment>
        <translation>Simulation&#xa0;: Brushwick supprimerait %1 sans rien mettre à la corbeille&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <source>Dry run: %1 would be removed and %2 (%3) moved to the Trash; nothing changed.</source>
        <extracomment>%1 names what is removed (&quot;the package geany&quot;), %2 counts the files (&quot;3 items&quot;), %3 is their size.</extracomment>
        <translation>Simulation&#xa0;: Brushwick supprimerait %1 et mettrait %2 (%3) à la corbeille&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <source>Remove %1 and move no files to the Trash? The files can be put back; the removal of the app itself cannot be undone.</source>
        <extracomment>%1 names what is removed, such as &quot;the package geany&quot;.</extracomment>
        <translation>Supprimer %1 sans mettre de fichiers à la corbeille&#xa0;? Les fichiers peuvent être restaurés&#xa0;; la suppression de l’application elle-même ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>Remove %1 and move %2 (%3) to the Trash? The files can be put back; the removal of the app itself cannot be undone.</source>
        <extracomment>%1 names what is removed (&quot;the package geany&quot;), %2 counts the files (&quot;3 items&quot;), %3 is their size.</extracomment>
        <translation>Supprimer %1 et mettre %2 (%3) à la corbeille&#xa0;? Les fichiers peuvent être restaurés&#xa0;; la suppression de l’application elle-même ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>the package manager is removing %1 and cannot be stopped half way; please wait</source>
        <extracomment>%1 is the package&apos;s name.</extracomment>
        <translation>le gestionnaire de paquets supprime %1 et ne peut pas être arrêté en cours de route&#xa0;; veuillez patienter</translation>
    </message>
    <message>
        <source>uninstall works in the Linux layout; here an application is removed by moving its bundle to the Trash (brushwick-cli scan APP --trash)</source>
        <translation>uninstall fonctionne dans la structure Linux&#xa0;; ici, une application se supprime en mettant son paquet à la corbeille (brushwick-cli scan APP --trash)</translation>
    </message>
    <message>
        <source>uninstall needs an installed application, not a path</source>
        <translation>uninstall demande une application installée, pas un chemin</translation>
    </message>
    <message>
        <source>Brushwick cannot remove this application itself. %1</source>
        <extracomment>%1 says how the application is removed instead.</extracomment>
        <translation>Brushwick ne peut pas supprimer cette application lui-même. %1</translation>
    </message>
    <message>
        <source>“%1” is not installed by a package: its own files are removed with `brushwick-cli scan APP --trash`</source>
        <extracomment>%1 is the application&apos;s name.</extracomment>
        <translation>aucun paquet n’a installé «&#xa0;%1&#xa0;»&#xa0;: ses propres fichiers se suppriment avec `brushwick-cli scan APP --trash`</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to uninstall</source>
        <translation>l’entrée standard n’est pas un terminal&#xa0;; ajoutez --yes pour désinstaller</translation>
    </message>
    <message>
        <source>nothing removed</source>
        <translation>rien n’a été supprimé</translation>
    </message>
    <message>
        <source>no exclusion pattern &quot;%1&quot;</source>
        <extracomment>%1 is the pattern typed.</extracomment>
        <translation>aucun motif d’exclusion «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The removal watcher is off.</source>
        <translation>La surveillance des suppressions est désactivée.</translation>
    </message>
    <message>
        <source>The removal watcher is on: Brushwick tells you when a removed app leaves files behind.</source>
        <translation>La surveillance des suppressions est activée&#xa0;: Brushwick vous prévient quand une application supprimée laisse des fichiers.</translation>
    </message>
    <message>
        <source>The removal watcher is on.</source>
        <translation>La surveillance des suppressions est activée.</translation>
    </message>
    <message>
        <source>Scans: %1
Items moved to the Trash: %2
Space recovered: %3 (%4 bytes)
</source>
        <extracomment>The usage totals, one per line: the number of scans, of items moved to the Trash, the space recovered as shown (&quot;1.2 MB&quot;) and the exact count of bytes.</extracomment>
        <translation>Analyses&#xa0;: %1
Éléments mis à la corbeille&#xa0;: %2
Espace récupéré&#xa0;: %3 (%4 octets)
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>commande manquante</translation>
    </message>
</context>
<context>
    <name>cli::Confirmation</name>
    <message>
        <source>%1 [y/N]</source>
        <extracomment>A yes/no question on the terminal; %1 is the question. y is the answer that agrees, N (the default, in capitals) the one that declines: use the letters of the translated &quot;y&quot; and &quot;n&quot; answers.</extracomment>
        <translation>%1 [o/N]</translation>
    </message>
    <message>
        <source>y</source>
        <comment>answer to a yes/no prompt</comment>
        <extracomment>The short answer that agrees at a [y/N] prompt, as in its translation (&quot;j&quot; in German). The English y and yes are accepted as well.</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>answer to a yes/no prompt</comment>
        <extracomment>The whole word that agrees at a [y/N] prompt (&quot;ja&quot; in German).</extracomment>
        <translation>oui</translation>
    </message>
</context>
<context>
    <name>cli::HelpText</name>
    <message>
        <source>Lists the installed applications as the window&apos;s sidebar does: those with a
desktop entry in ~/.local/share/applications or a system applications
folder (packages, Flatpak, snap), and AppImages in ~/Applications,
~/AppImages and ~/.local/bin. Each shows its name, application id (the
desktop entry&apos;s id, the Flatpak id or the snap name), version and the path
of its desktop entry, sorted by name without regard to case.

  --search TEXT   only applications whose name contains TEXT, or with a
                  desktop id, program, package, Flatpak id, snap or
                  AppImage file named TEXT (any case)
  --csv           print CSV: the header
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  then one line per application, every field in double
                  quotes; launchers (the other desktop entries) are joined
                  by &quot;;&quot;, a &quot;;&quot; or &quot;\&quot; inside one escaped with &quot;\&quot;
  --json          print JSON: a list of objects with those keys in that
                  order; origin is package, flatpak, snap, appimage,
                  user-entry or system-entry; source is the package, the
                  Flatpak ref (app/ID/ARCH/BRANCH), the snap or the AppImage
                  file; launcher is the desktop entry that names the app
                  (ID.desktop); program is what it runs; icon its icon name.
                  version, source, launcher, program and icon are null when
                  there is none, launchers a list. A path or name that is not
                  valid UTF-8 also has its bytes in base64 under its key plus
                  BytesBase64 (pathBytesBase64, launchersBytesBase64, ...)

Exit status: 0, also when nothing matches; 2 for a usage error.
</source>
        <extracomment>brushwick-cli apps --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Liste les applications installées comme le fait la barre latérale de la
fenêtre&#xa0;: celles qui ont une entrée de bureau dans ~/.local/share/applications
ou dans un dossier d’applications du système (paquets, Flatpak, snap), et les
AppImage de ~/Applications, ~/AppImages et ~/.local/bin. Chacune est affichée
avec son nom, son identifiant d’application (celui de l’entrée de bureau,
l’identifiant Flatpak ou le nom du snap), sa version et le chemin de son
entrée de bureau&#xa0;; la liste est triée par nom sans tenir compte de la casse.

  --search TEXT   seulement les applications dont le nom contient TEXT, ou
                  dont l’identifiant de bureau, le programme, le paquet,
                  l’identifiant Flatpak, le snap ou le fichier AppImage
                  s’appelle TEXT (casse indifférente)
  --csv           affiche du CSV&#xa0;: l’en-tête
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  puis une ligne par application, chaque champ entre
                  guillemets doubles&#xa0;; les éléments de launchers (les autres
                  entrées de bureau) sont joints par &quot;;&quot;, un &quot;;&quot; ou un &quot;\&quot;
                  à l’intérieur de l’un d’eux étant échappé par &quot;\&quot;
  --json          affiche du JSON&#xa0;: une liste d’objets ayant ces clés dans
                  cet ordre&#xa0;; origin vaut package, flatpak, snap, appimage,
                  user-entry ou system-entry&#xa0;; source est le paquet, la
                  référence Flatpak (app/ID/ARCH/BRANCH), le snap ou le
                  fichier AppImage&#xa0;; launcher est l’entrée de bureau qui
                  nomme l’application (ID.desktop)&#xa0;; program est ce qu’elle
                  lance&#xa0;; icon le nom de son icône. version, source,
                  launcher, program et icon valent null en l’absence de
                  valeur, launchers est une liste. Un chemin ou un nom qui
                  n’est pas de l’UTF-8 valide a aussi ses octets en base64
                  sous sa clé suivie de BytesBase64 (pathBytesBase64,
                  launchersBytesBase64, ...)

Code de sortie&#xa0;: 0, même quand rien ne correspond&#xa0;; 2 pour une erreur
d’utilisation.
</translation>
    </message>
    <message>
        <source>Removes an application a package installed (through PackageKit), a snap
(through snapd) or a Flatpak app of the user&apos;s or the system installation
(through Flatpak, which keeps its runtime; its data folder goes only as one
of the files), together with its files in your home, as one step. First
PackageKit simulates the removal: Brushwick refuses when other packages
depend on it or when it is essential to the system. Then the files go to
the Trash as one batch, and the package is removed; when the removal fails
or authorisation is refused, the files are put back. Authorisation is the
system&apos;s (polkit): Brushwick never asks for a password itself.

  --dry-run     print the packages and the files that would go; change nothing
  --yes         do not ask for confirmation
  --keep-files  remove only the package; leave its files in your home

`brushwick-cli undo` puts the files back; the package must be installed
again with the system&apos;s package manager (for example: sudo apt install NAME, or
flatpak install --user REMOTE ID for a Flatpak app).

Exit status: 0 when removed (or for a dry run that would remove it), 1 when
refused or failed, 2 for a usage error, 130 (143, 129) when Ctrl-C stopped
the move to the Trash before the package manager started.
</source>
        <extracomment>brushwick-cli uninstall --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Supprime une application installée par un paquet (via PackageKit), un snap
(via snapd) ou une application Flatpak de l’installation de l’utilisateur ou
du système (via Flatpak, qui garde son environnement d’exécution&#xa0;; son dossier
de données ne part que comme l’un des fichiers), avec ses fichiers dans votre
dossier personnel, en une seule étape. PackageKit simule d’abord la
suppression&#xa0;: Brushwick refuse quand d’autres paquets en dépendent ou quand il
est essentiel au système. Puis les fichiers vont à la corbeille en un seul
lot, et le paquet est supprimé&#xa0;; si la suppression échoue ou si
l’autorisation est refusée, les fichiers sont remis en place. L’autorisation
est celle du système (polkit)&#xa0;: Brushwick ne demande jamais de mot de passe
lui-même.

  --dry-run     affiche les paquets et les fichiers qui partiraient&#xa0;; ne
                change rien
  --yes         ne demande pas de confirmation
  --keep-files  supprime seulement le paquet&#xa0;; laisse ses fichiers dans votre
                dossier personnel

`brushwick-cli undo` remet les fichiers en place&#xa0;; le paquet doit être
réinstallé avec le gestionnaire de paquets du système (par exemple&#xa0;:
sudo apt install NAME, ou flatpak install --user REMOTE ID pour une
application Flatpak).

Code de sortie&#xa0;: 0 après la suppression (ou pour une simulation qui la
ferait), 1 en cas de refus ou d’échec, 2 pour une erreur d’utilisation,
130 (143, 129) quand Ctrl-C a arrêté la mise à la corbeille avant le
démarrage du gestionnaire de paquets.
</translation>
    </message>
    <message>
        <source>Finds the files APP leaves in your home (~/.config, ~/.local/share, ~/.cache,
~/.local/state, ~/.var/app, ~/snap and its own dot-folders) and lists them
by category with their sizes and the total.

APP is, in this order of precedence:
  - a path ending in &quot;.desktop&quot; or &quot;.AppImage&quot; that exists, or any path
    containing &quot;/&quot;: a desktop entry or an AppImage file;
  - the exact application id of an installed application (see
    `brushwick-cli apps`);
  - the name of an installed application (any case);
  - a desktop id (with or without &quot;.desktop&quot;), the file name of a program
    its entries run, its package, Flatpak id, snap or AppImage file name
    (any case).
When several installed applications match at the first of these that
matches, the command lists them with their application ids and stops; give
one of the ids, or where two share an id, the path of a desktop entry.

  --deep      also run the deep scan and merge its findings
  --csv       print the results as the window&apos;s CSV export
  --json      print the results as JSON: a list of objects with name, path,
              category (the stable key, such as Preferences), categoryName
              (the word shown, such as Settings), size (bytes), modified
              (ISO-8601 UTC, or null) and match (the test that found it, such
              as identity-key); a path that is not valid UTF-8 also has
              pathBytesBase64
  --trash     move every listed item to the Trash, all or nothing, after a
              confirmation on the terminal
  --yes       do not ask (needed when standard input is not a terminal)
  --dry-run   print what would move and move nothing

An application installed by a package, Flatpak or snap is never listed
itself: remove it with your package or software manager (the results say
how). An AppImage or a program installed in your home is listed with its
files.

Exit status: 0 when the scan listed items (and the Trash move, if asked,
succeeded); 1 when the file given is no application, nothing is found, the
move fails or is declined; 2 for a usage error or an unknown application.
</source>
        <extracomment>brushwick-cli scan --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Trouve les fichiers qu’APP laisse dans votre dossier personnel (~/.config,
~/.local/share, ~/.cache, ~/.local/state, ~/.var/app, ~/snap et ses propres
dossiers cachés) et les liste par catégorie avec leur taille et le total.

APP est, par ordre de priorité&#xa0;:
  - un chemin existant qui se termine par &quot;.desktop&quot; ou &quot;.AppImage&quot;, ou tout
    chemin contenant &quot;/&quot;&#xa0;: une entrée de bureau ou un fichier AppImage&#xa0;;
  - l’identifiant d’application exact d’une application installée (voir
    `brushwick-cli apps`)&#xa0;;
  - le nom d’une application installée (casse indifférente)&#xa0;;
  - un identifiant de bureau (avec ou sans &quot;.desktop&quot;), le nom de fichier
    d’un programme que lancent ses entrées, son paquet, son identifiant
    Flatpak, son snap ou le nom de son fichier AppImage (casse indifférente).
Quand plusieurs applications installées correspondent au premier de ces
critères qui trouve quelque chose, la commande les liste avec leurs
identifiants d’application et s’arrête&#xa0;; indiquez l’un des identifiants ou,
si deux partagent un identifiant, le chemin d’une entrée de bureau.

  --deep      lance aussi l’analyse approfondie et fusionne ses résultats
  --csv       affiche les résultats comme l’export CSV de la fenêtre
  --json      affiche les résultats en JSON&#xa0;: une liste d’objets avec name,
              path, category (la clé stable, par exemple Preferences),
              categoryName (le mot affiché, par exemple Paramètres), size
              (en octets), modified (ISO-8601 UTC, ou null) et match (le
              test qui l’a trouvé, par exemple identity-key)&#xa0;; un chemin qui
              n’est pas de l’UTF-8 valide a aussi pathBytesBase64
  --trash     met chaque élément listé à la corbeille, tout ou rien, après
              une confirmation dans le terminal
  --yes       ne demande rien (nécessaire quand l’entrée standard n’est pas
              un terminal)
  --dry-run   affiche ce qui serait déplacé et ne déplace rien

Une application installée par un paquet, Flatpak ou snap n’est jamais listée
elle-même&#xa0;: supprimez-la avec votre gestionnaire de paquets ou votre
logithèque (les résultats disent comment). Une AppImage ou un programme
installé dans votre dossier personnel est listé avec ses fichiers.

Code de sortie&#xa0;: 0 quand l’analyse a listé des éléments (et que la mise à la
corbeille, si elle était demandée, a réussi)&#xa0;; 1 quand le fichier indiqué
n’est pas une application, que rien n’est trouvé, ou que le déplacement
échoue ou est refusé&#xa0;; 2 pour une erreur d’utilisation ou une application
inconnue.
</translation>
    </message>
    <message>
        <source>Finds files of applications that are no longer installed and lists them by
category with their sizes and the total. Only files with evidence are
listed: the data of a Flatpak or snap that is gone, names of packages that
dpkg or apt removed, apps Brushwick listed before, old application ids that
nothing owns, and your launchers whose program is gone.

  --csv       print the results as the window&apos;s CSV export
  --json      print the results as JSON (see `brushwick-cli scan --help`)
  --leftover-rules all
              use every rule even inside a toolbox or distrobox container,
              whose home is the host&apos;s (the host&apos;s apps are hidden from it)

Exit status: 0 when something was found; 1 when nothing was found (with
--csv or --json the empty document is still printed); 2 for a usage error.
</source>
        <extracomment>brushwick-cli leftovers --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Trouve les fichiers d’applications qui ne sont plus installées et les liste
par catégorie avec leur taille et le total. Seuls les fichiers pour lesquels
il y a une preuve sont listés&#xa0;: les données d’un Flatpak ou d’un snap
disparu, les noms de paquets que dpkg ou apt ont supprimés, les applications
que Brushwick listait auparavant, les anciens identifiants d’application
qu’aucune application ne possède, et vos lanceurs dont le programme a
disparu.

  --csv       affiche les résultats comme l’export CSV de la fenêtre
  --json      affiche les résultats en JSON (voir `brushwick-cli scan --help`)
  --leftover-rules all
              applique toutes les règles, même dans un conteneur toolbox ou
              distrobox, dont le dossier personnel est celui de l’hôte (les
              applications de l’hôte lui sont cachées)

Code de sortie&#xa0;: 0 quand quelque chose a été trouvé&#xa0;; 1 quand rien n’a été
trouvé (avec --csv ou --json, le document vide est quand même affiché)&#xa0;; 2
pour une erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>Finds the files applications leave in your home (~/.config, ~/.local/share,
~/.cache, ~/.var/app, ~/snap) and moves chosen ones to the Trash, like the
Brushwick window, from the command line.

Commands:
  apps [--search TEXT] [--csv|--json]
                                   list the installed applications
  scan APP [--deep] [--csv|--json] list the files of an application
  scan APP --trash [--yes] [--dry-run]
                                   ... and move them to the Trash
  leftovers [--csv|--json]         list files of removed applications
  trash [--yes] [--dry-run] PATH...  move files to the Trash
  undo [--list] [--yes] [--dry-run]  put the newest batch back
  uninstall APP [--yes] [--dry-run] [--keep-files]
                                   remove a package&apos;s app, a snap or a Flatpak,
                                   and its files
  exclusions [list|add P|remove P] show or change the exclusion patterns
  stats                            show the usage totals
  watch [--enable|--disable]       tell me when a removed app leaves files
                                   behind (a watcher started at login)

Options:
  -h, --help     help for the program or a command (brushwick-cli scan --help)
  --version      the program&apos;s version
  --layout L     the home&apos;s layout, for every command: linux (desktop
                 entries and the XDG folders), macos (~/Library and .app
                 bundles) or automatic (the default: macos when ~/Library
                 holds a library folder); overrides the window&apos;s setting
  --leftover-rules all
                 every leftover rule, even in a container sharing the host&apos;s
                 home; overrides the window&apos;s setting

Results go to standard output; progress (on a terminal) and messages to
standard error. Exit status: 0 success, 1 nothing found or a failed move,
2 usage error, 130 (143, 129) when Ctrl-C (SIGTERM, SIGHUP) stopped a move.
</source>
        <extracomment>brushwick-cli --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Trouve les fichiers que les applications laissent dans votre dossier
personnel (~/.config, ~/.local/share, ~/.cache, ~/.var/app, ~/snap) et met
ceux que vous choisissez à la corbeille, comme la fenêtre de Brushwick,
depuis la ligne de commande.

Commandes&#xa0;:
  apps [--search TEXT] [--csv|--json]
                                   liste les applications installées
  scan APP [--deep] [--csv|--json] liste les fichiers d’une application
  scan APP --trash [--yes] [--dry-run]
                                   ... et les met à la corbeille
  leftovers [--csv|--json]         liste les fichiers d’applications
                                   supprimées
  trash [--yes] [--dry-run] PATH...  met des fichiers à la corbeille
  undo [--list] [--yes] [--dry-run]  restaure le lot le plus récent
  uninstall APP [--yes] [--dry-run] [--keep-files]
                                   supprime l’application d’un paquet, un
                                   snap ou un Flatpak, et ses fichiers
  exclusions [list|add P|remove P] affiche ou modifie les motifs d’exclusion
  stats                            affiche les totaux d’utilisation
  watch [--enable|--disable]       me prévient quand une application
                                   supprimée laisse des fichiers (une
                                   surveillance lancée à l’ouverture de
                                   session)

Options&#xa0;:
  -h, --help     aide du programme ou d’une commande
                 (brushwick-cli scan --help)
  --version      la version du programme
  --layout L     la structure du dossier personnel, pour toutes les
                 commandes&#xa0;: linux (entrées de bureau et dossiers XDG), macos
                 (~/Library et paquets .app) ou automatic (par défaut&#xa0;: macos
                 quand ~/Library contient un dossier de bibliothèque)&#xa0;;
                 remplace le réglage de la fenêtre
  --leftover-rules all
                 toutes les règles de restes, même dans un conteneur qui
                 partage le dossier personnel de l’hôte&#xa0;; remplace le réglage
                 de la fenêtre

Les résultats vont sur la sortie standard&#xa0;; la progression (dans un
terminal) et les messages sur la sortie d’erreur. Code de sortie&#xa0;: 0 succès,
1 rien trouvé ou déplacement échoué, 2 erreur d’utilisation, 130 (143, 129)
quand Ctrl-C (SIGTERM, SIGHUP) a arrêté un déplacement.
</translation>
    </message>
    <message>
        <source>Lists the installed applications (/Applications and ~/Applications) as the
window&apos;s sidebar does: name, bundle identifier, version and path, sorted by
name without regard to case.

  --search TEXT   only applications whose name contains TEXT (any case)
  --csv           print CSV: the header
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  then one line per application, every field in double quotes
  --json          print JSON: a list of objects with those keys in that
                  order; id is the bundle identifier, origin is &quot;bundle&quot;,
                  version is null when the bundle names none; source,
                  launcher, program and icon (desktop-entry facts) are null
                  and launchers is empty. A path that is not valid UTF-8 also
                  has pathBytesBase64 with its exact bytes

Exit status: 0, also when nothing matches; 2 for a usage error.
</source>
        <extracomment>brushwick-cli apps --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Liste les applications installées (/Applications et ~/Applications) comme le
fait la barre latérale de la fenêtre&#xa0;: nom, identifiant de paquet, version et
chemin, triées par nom sans tenir compte de la casse.

  --search TEXT   seulement les applications dont le nom contient TEXT (casse
                  indifférente)
  --csv           affiche du CSV&#xa0;: l’en-tête
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  puis une ligne par application, chaque champ entre
                  guillemets doubles
  --json          affiche du JSON&#xa0;: une liste d’objets ayant ces clés dans
                  cet ordre&#xa0;; id est l’identifiant de paquet, origin vaut
                  &quot;bundle&quot;, version vaut null quand le paquet n’en indique
                  pas&#xa0;; source, launcher, program et icon (propres aux
                  entrées de bureau) valent null et launchers est vide. Un
                  chemin qui n’est pas de l’UTF-8 valide a aussi
                  pathBytesBase64 avec ses octets exacts

Code de sortie&#xa0;: 0, même quand rien ne correspond&#xa0;; 2 pour une erreur
d’utilisation.
</translation>
    </message>
    <message>
        <source>Finds the files APP leaves in the library folders and lists them by category
with their sizes and the total.

APP is, in this order of precedence:
  - a path ending in &quot;.app&quot; that exists, or any path containing &quot;/&quot;;
  - the exact bundle identifier of an installed application;
  - the name of an installed application (any case).
When several installed applications match, the command lists them with their
bundle identifiers and stops; give one of those, or where two share one, the
bundle&apos;s path.

  --deep      also run the deep scan and merge its findings
  --csv       print the results as the window&apos;s CSV export
  --json      print the results as JSON: a list of objects with name, path,
              category, categoryName (the word shown), size (bytes), modified
              (ISO-8601 UTC, or null) and match (the test that found it, such
              as identifier-dot-prefix); a path that is not valid UTF-8 also
              has pathBytesBase64
  --trash     move every listed item to the Trash, all or nothing, after a
              confirmation on the terminal; items the window lists unticked
              (match vendor-sibling or name-variant, guesses from a shared
              prefix or a similar name) stay, and a note counts them
  --yes       do not ask (needed when standard input is not a terminal)
  --dry-run   print what would move and move nothing

The results always include the application bundle itself, so a scan that
lists anything succeeds.

Exit status: 0 when the scan listed items (and the Trash move, if asked,
succeeded); 1 when the bundle cannot be read, nothing is found, the move
fails or is declined; 2 for a usage error or an unknown application.
</source>
        <extracomment>brushwick-cli scan --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Trouve les fichiers qu’APP laisse dans les dossiers de la bibliothèque et les
liste par catégorie avec leur taille et le total.

APP est, par ordre de priorité&#xa0;:
  - un chemin existant qui se termine par &quot;.app&quot;, ou tout chemin contenant
    &quot;/&quot;&#xa0;;
  - l’identifiant de paquet exact d’une application installée&#xa0;;
  - le nom d’une application installée (casse indifférente).
Quand plusieurs applications installées correspondent, la commande les liste
avec leurs identifiants de paquet et s’arrête&#xa0;; indiquez l’un d’eux ou, si
deux partagent le même, le chemin du paquet.

  --deep      lance aussi l’analyse approfondie et fusionne ses résultats
  --csv       affiche les résultats comme l’export CSV de la fenêtre
  --json      affiche les résultats en JSON&#xa0;: une liste d’objets avec name,
              path, category, categoryName (le mot affiché), size (en
              octets), modified (ISO-8601 UTC, ou null) et match (le test
              qui l’a trouvé, par exemple identifier-dot-prefix)&#xa0;; un chemin
              qui n’est pas de l’UTF-8 valide a aussi pathBytesBase64
  --trash     met chaque élément listé à la corbeille, tout ou rien, après
              une confirmation dans le terminal&#xa0;; les éléments que la
              fenêtre liste non cochés (match vendor-sibling ou
              name-variant, déductions d’un préfixe commun ou d’un nom
              proche) restent, et une remarque les compte
  --yes       ne demande rien (nécessaire quand l’entrée standard n’est pas
              un terminal)
  --dry-run   affiche ce qui serait déplacé et ne déplace rien

Les résultats comprennent toujours le paquet de l’application lui-même&#xa0;: une
analyse qui liste quelque chose réussit donc.

Code de sortie&#xa0;: 0 quand l’analyse a listé des éléments (et que la mise à la
corbeille, si elle était demandée, a réussi)&#xa0;; 1 quand le paquet ne peut pas
être lu, que rien n’est trouvé, ou que le déplacement échoue ou est refusé&#xa0;;
2 pour une erreur d’utilisation ou une application inconnue.
</translation>
    </message>
    <message>
        <source>Finds files of applications that are no longer installed and lists them by
category with their sizes and the total.

  --csv       print the results as the window&apos;s CSV export
  --json      print the results as JSON (see `brushwick-cli scan --help`)

Exit status: 0 when something was found; 1 when nothing was found (with
--csv or --json the empty document is still printed); 2 for a usage error.
</source>
        <extracomment>brushwick-cli leftovers --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Trouve les fichiers d’applications qui ne sont plus installées et les liste
par catégorie avec leur taille et le total.

  --csv       affiche les résultats comme l’export CSV de la fenêtre
  --json      affiche les résultats en JSON (voir `brushwick-cli scan --help`)

Code de sortie&#xa0;: 0 quand quelque chose a été trouvé&#xa0;; 1 quand rien n’a été
trouvé (avec --csv ou --json, le document vide est quand même affiché)&#xa0;; 2
pour une erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>Moves the given files and folders to the Trash, all or nothing: when any of
them cannot be moved (for example because it does not exist), the ones that
did move are put back and the command fails. A symbolic link is moved
itself, never its target. Administrator rights are never asked for: an item
that needs them fails.

  --yes       do not ask for confirmation (needed when standard input is
              not a terminal)
  --dry-run   print what would move and move nothing

The batch is recorded in the journal that `brushwick-cli undo` puts back.
Ctrl-C, SIGTERM or SIGHUP during the move stop it and put back what had
moved.

Exit status: 0 when everything moved; 1 when the batch failed, a path is
missing (also with --dry-run), the confirmation was declined, or the items
moved but the undo journal could not be written (a line says so); 2 for a
usage error, including a missing --yes without a terminal; 130 (143, 129)
when SIGINT (SIGTERM, SIGHUP) stopped the move.
</source>
        <extracomment>brushwick-cli trash --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Met les fichiers et dossiers indiqués à la corbeille, tout ou rien&#xa0;: si l’un
d’eux ne peut pas être déplacé (par exemple parce qu’il n’existe pas), ceux
qui l’ont été sont remis en place et la commande échoue. Un lien symbolique
est déplacé lui-même, jamais sa cible. Les droits d’administrateur ne sont
jamais demandés&#xa0;: un élément qui en a besoin échoue.

  --yes       ne demande pas de confirmation (nécessaire quand l’entrée
              standard n’est pas un terminal)
  --dry-run   affiche ce qui serait déplacé et ne déplace rien

Le lot est enregistré dans le journal que `brushwick-cli undo` restaure.
Ctrl-C, SIGTERM ou SIGHUP pendant le déplacement l’arrêtent et remettent en
place ce qui avait été déplacé.

Code de sortie&#xa0;: 0 quand tout a été déplacé&#xa0;; 1 quand le lot a échoué, qu’un
chemin manque (aussi avec --dry-run), que la confirmation a été refusée, ou
que les éléments ont été déplacés mais que le journal d’annulation n’a pas pu
être écrit (une ligne le signale)&#xa0;; 2 pour une erreur d’utilisation, y
compris un --yes manquant sans terminal&#xa0;; 130 (143, 129) quand SIGINT
(SIGTERM, SIGHUP) a arrêté le déplacement.
</translation>
    </message>
    <message>
        <source>Puts the newest batch moved to the Trash back where it was. Every batch of
the window and of the command line is kept in a journal of the last ten
($XDG_STATE_HOME/brushwick, or ~/.local/state/brushwick). An item comes back
only when its Trash record still names its old place; one whose record is
gone (restored or emptied by another tool) is skipped with a notice. Nothing
standing at an old place is replaced: it is moved to the Trash first. The
batch leaves the journal once it is back.

  --list      print the journal&apos;s batches, newest first: time, front end,
              item count and the first few paths
  --yes       do not ask for confirmation (needed when standard input is
              not a terminal)
  --dry-run   print what would come back and move nothing

Ctrl-C (or SIGTERM, SIGHUP) during a trash or undo stops it and puts back
what it had moved, so the batch stays all or nothing; the command then exits
with 130 (143, 129). A batch cut short by a crash or SIGKILL is put back by
the next run of any command, which says so on standard error.

Exit status: 0 when the batch came back (with --dry-run: when something
would), and for --list; 1 when the journal is empty, nothing could be put
back, the confirmation was declined, or the batch came back but the journal
could not be updated (a line says so); 2 for a usage error, including a
missing --yes without a terminal; 130 (143, 129) when SIGINT (SIGTERM,
SIGHUP) stopped it.
</source>
        <extracomment>brushwick-cli undo --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Remet à sa place le lot le plus récent mis à la corbeille. Chaque lot de la
fenêtre et de la ligne de commande est gardé dans un journal des dix derniers
($XDG_STATE_HOME/brushwick, ou ~/.local/state/brushwick). Un élément ne
revient que si son enregistrement dans la corbeille indique encore son ancien
emplacement&#xa0;; celui dont l’enregistrement a disparu (restauré ou vidé par un
autre outil) est ignoré avec un avertissement. Rien de ce qui se trouve à un
ancien emplacement n’est écrasé&#xa0;: il est d’abord mis à la corbeille. Le lot
quitte le journal une fois revenu.

  --list      affiche les lots du journal, du plus récent au plus ancien&#xa0;:
              heure, origine, nombre d’éléments et les premiers chemins
  --yes       ne demande pas de confirmation (nécessaire quand l’entrée
              standard n’est pas un terminal)
  --dry-run   affiche ce qui reviendrait et ne déplace rien

Ctrl-C (ou SIGTERM, SIGHUP) pendant un trash ou un undo l’arrête et remet en
place ce qui avait été déplacé, si bien que le lot reste tout ou rien&#xa0;; la
commande se termine alors avec 130 (143, 129). Un lot interrompu par un
plantage ou par SIGKILL est remis en place par la prochaine exécution de
n’importe quelle commande, qui le signale sur la sortie d’erreur.

Code de sortie&#xa0;: 0 quand le lot est revenu (avec --dry-run&#xa0;: quand quelque
chose reviendrait), et pour --list&#xa0;; 1 quand le journal est vide, que rien
n’a pu être remis en place, que la confirmation a été refusée, ou que le lot
est revenu mais que le journal n’a pas pu être mis à jour (une ligne le
signale)&#xa0;; 2 pour une erreur d’utilisation, y compris un --yes manquant sans
terminal&#xa0;; 130 (143, 129) quand SIGINT (SIGTERM, SIGHUP) l’a arrêté.
</translation>
    </message>
    <message>
        <source>Shows or changes the exclusion patterns the scans skip; the window sees the
same list. Blanks and tabs around PATTERN are dropped; an empty pattern is
ignored. Use -- before a pattern that starts with &quot;-&quot;.

Exit status: 0 on success; 1 when the pattern to remove is not in the list;
2 for a usage error.
</source>
        <extracomment>brushwick-cli exclusions --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Affiche ou modifie les motifs d’exclusion que les analyses ignorent&#xa0;; la
fenêtre voit la même liste. Les espaces et tabulations autour de PATTERN sont
supprimés&#xa0;; un motif vide est ignoré. Mettez -- avant un motif qui commence
par &quot;-&quot;.

Code de sortie&#xa0;: 0 en cas de succès&#xa0;; 1 quand le motif à retirer n’est pas
dans la liste&#xa0;; 2 pour une erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>Removes an application a package installed, with its files: this works in
the Linux layout (--layout linux). In this layout an application is removed
by moving its bundle to the Trash: brushwick-cli scan APP --trash.

Exit status: 1 in this layout; 2 for a usage error.
</source>
        <extracomment>brushwick-cli uninstall --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Supprime une application installée par un paquet, avec ses fichiers&#xa0;: cela
fonctionne dans la structure Linux (--layout linux). Dans cette structure,
une application se supprime en mettant son paquet à la corbeille&#xa0;:
brushwick-cli scan APP --trash.

Code de sortie&#xa0;: 1 dans cette structure&#xa0;; 2 pour une erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>Prints the usage totals the window shows: scans run, items moved to the
Trash and the space recovered.

Exit status: 0; 2 for a usage error.
</source>
        <extracomment>brushwick-cli stats --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Affiche les totaux d’utilisation que montre la fenêtre&#xa0;: analyses effectuées,
éléments mis à la corbeille et espace récupéré.

Code de sortie&#xa0;: 0&#xa0;; 2 pour une erreur d’utilisation.
</translation>
    </message>
    <message>
        <source>Turns the removal watcher on or off, or says whether it is on. The watcher,
brushwick-watch, starts at every login (an entry in ~/.config/autostart) and
notices when an app is removed: a package (apt, dpkg, the software centre), a
Flatpak, a snap, a launcher or an AppImage. When the app left files behind
in your home, a desktop notification says so (&quot;Geany left 3.1 MB behind&quot;);
&quot;Review&quot; opens the window on exactly those files. Nothing is moved without
you. --enable starts it at once; --disable stops it.

Exit status: 0 on success; 1 when the autostart entry could not be written
or removed; 2 for a usage error.
</source>
        <extracomment>brushwick-cli watch --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Active ou désactive la surveillance des suppressions, ou indique si elle est
active. La surveillance, brushwick-watch, démarre à chaque ouverture de
session (une entrée dans ~/.config/autostart) et remarque quand une
application est supprimée&#xa0;: un paquet (apt, dpkg, la logithèque), un Flatpak,
un snap, un lanceur ou une AppImage. Quand l’application a laissé des
fichiers dans votre dossier personnel, une notification du bureau le signale
(&quot;Geany a laissé 3,1 Mo de fichiers&quot;)&#xa0;; &quot;Examiner&quot; ouvre la fenêtre sur
exactement ces fichiers. Rien n’est déplacé sans vous. --enable la démarre
aussitôt&#xa0;; --disable l’arrête.

Code de sortie&#xa0;: 0 en cas de succès&#xa0;; 1 quand l’entrée de démarrage
automatique n’a pas pu être écrite ou supprimée&#xa0;; 2 pour une erreur
d’utilisation.
</translation>
    </message>
    <message>
        <source>Finds the files applications leave in the library folders and moves chosen
ones to the Trash, like the Brushwick window, from the command line.

Commands:
  apps [--search TEXT] [--csv|--json]
                                   list the installed applications
  scan APP [--deep] [--csv|--json] list the files of an application
  scan APP --trash [--yes] [--dry-run]
                                   ... and move them to the Trash
  leftovers [--csv|--json]         list files of removed applications
  trash [--yes] [--dry-run] PATH...  move files to the Trash
  undo [--list] [--yes] [--dry-run]  put the newest batch back
  exclusions [list|add P|remove P] show or change the exclusion patterns
  stats                            show the usage totals

Options:
  -h, --help     help for the program or a command (brushwick-cli scan --help)
  --version      the program&apos;s version
  --layout L     the home&apos;s layout, for every command: macos (~/Library and
                 .app bundles), linux (desktop entries and the XDG folders)
                 or automatic (the default: macos when ~/Library holds a
                 library folder); overrides the window&apos;s setting

Results go to standard output; progress (on a terminal) and messages to
standard error. Exit status: 0 success, 1 nothing found or a failed move,
2 usage error, 130 (143, 129) when Ctrl-C (SIGTERM, SIGHUP) stopped a move.
</source>
        <extracomment>brushwick-cli --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Trouve les fichiers que les applications laissent dans les dossiers de la
bibliothèque et met ceux que vous choisissez à la corbeille, comme la fenêtre
de Brushwick, depuis la ligne de commande.

Commandes&#xa0;:
  apps [--search TEXT] [--csv|--json]
                                   liste les applications installées
  scan APP [--deep] [--csv|--json] liste les fichiers d’une application
  scan APP --trash [--yes] [--dry-run]
                                   ... et les met à la corbeille
  leftovers [--csv|--json]         liste les fichiers d’applications
                                   supprimées
  trash [--yes] [--dry-run] PATH...  met des fichiers à la corbeille
  undo [--list] [--yes] [--dry-run]  restaure le lot le plus récent
  exclusions [list|add P|remove P] affiche ou modifie les motifs d’exclusion
  stats                            affiche les totaux d’utilisation

Options&#xa0;:
  -h, --help     aide du programme ou d’une commande
                 (brushwick-cli scan --help)
  --version      la version du programme
  --layout L     la structure du dossier personnel, pour toutes les
                 commandes&#xa0;: macos (~/Library et paquets .app), linux
                 (entrées de bureau et dossiers XDG) ou automatic (par
                 défaut&#xa0;: macos quand ~/Library contient un dossier de
                 bibliothèque)&#xa0;; remplace le réglage de la fenêtre

Les résultats vont sur la sortie standard&#xa0;; la progression (dans un
terminal) et les messages sur la sortie d’erreur. Code de sortie&#xa0;: 0 succès,
1 rien trouvé ou déplacement échoué, 2 erreur d’utilisation, 130 (143, 129)
quand Ctrl-C (SIGTERM, SIGHUP) a arrêté un déplacement.
</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>Opens every help text: %1 is the command&apos;s syntax (not translated). Its further lines are aligned under %1, however long this word is.</extracomment>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>cli::Main</name>
    <message>
        <source>%1 (see brushwick-cli --help)</source>
        <extracomment>A usage error; %1 says what is wrong with the command typed.</extracomment>
        <translation>%1 (voir brushwick-cli --help)</translation>
    </message>
</context>
<context>
    <name>cli::OutputFormat</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <extracomment>A count of files and folders.</extracomment>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals.</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>IDENTIFIER</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals: the application id or bundle identifier.</extracomment>
        <translation>IDENTIFIANT</translation>
    </message>
    <message>
        <source>VERSION</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals.</extracomment>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>PATH</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals: where the application is.</extracomment>
        <translation>CHEMIN</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>A category&apos;s heading in the results: %1 its name, %2 its count of items (&quot;3 items&quot;), %3 their size.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Total: %1, %2</source>
        <extracomment>Below the results: %1 counts the items (&quot;3 items&quot;), %2 is their size.</extracomment>
        <translation>Total&#xa0;: %1, %2</translation>
    </message>
</context>
<context>
    <name>cli::PathItems</name>
    <message>
        <source>refusing to move &apos;%1&apos; to the Trash</source>
        <extracomment>%1 is the path typed (&quot;/&quot;, &quot;.&quot; or &quot;..&quot;: never moved).</extracomment>
        <translation>refus de mettre «&#xa0;%1&#xa0;» à la corbeille</translation>
    </message>
</context>
<context>
    <name>engine::CategoryNames</name>
    <message>
        <source>Settings</source>
        <extracomment>A category of found files: an app&apos;s settings (in ~/.config)</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>A category of found files: an app&apos;s data (in ~/.local/share)</extracomment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Cache</source>
        <extracomment>A category of found files: an app&apos;s cache (in ~/.cache), a noun</extracomment>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Logs</source>
        <extracomment>A category of found files: an app&apos;s log files, a noun</extracomment>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A category of found files: an app&apos;s state (in ~/.local/state), a noun</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Flatpak and Snap data</source>
        <extracomment>A category of found files: the data of Flatpak apps (~/.var/app) and of snaps (~/snap)</extracomment>
        <translation>Données Flatpak et Snap</translation>
    </message>
    <message>
        <source>Shared data</source>
        <extracomment>A category of found files: data several apps share</extracomment>
        <translation>Données partagées</translation>
    </message>
    <message>
        <source>Web data</source>
        <extracomment>A category of found files: web pages&apos; data an app keeps</extracomment>
        <translation>Données web</translation>
    </message>
    <message>
        <source>Install records</source>
        <extracomment>A category of found files: records of installations</extracomment>
        <translation>Traces d’installation</translation>
    </message>
    <message>
        <source>Cookies</source>
        <extracomment>A category of found files: web cookies</extracomment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>A category of found files: any other place</extracomment>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Flatpak data</source>
        <extracomment>A category of found files: the data of Flatpak apps (in ~/.var/app)</extracomment>
        <translation>Données Flatpak</translation>
    </message>
    <message>
        <source>Snap data</source>
        <extracomment>A category of found files: the data of snaps (in ~/snap)</extracomment>
        <translation>Données Snap</translation>
    </message>
</context>
<context>
    <name>engine::FileCategory</name>
    <message>
        <source>Preferences</source>
        <extracomment>The macOS folder ~/Library/Preferences, as the Finder names it</extracomment>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Application Support</source>
        <extracomment>The macOS folder ~/Library/Application Support, as the Finder names it</extracomment>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Caches</source>
        <extracomment>The macOS folder ~/Library/Caches, as the Finder names it</extracomment>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Logs</source>
        <extracomment>The macOS folder ~/Library/Logs, as the Finder names it</extracomment>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Saved State</source>
        <extracomment>The macOS folder ~/Library/Saved Application State (windows an app reopens)</extracomment>
        <translation>État enregistré</translation>
    </message>
    <message>
        <source>Containers</source>
        <extracomment>The macOS folder ~/Library/Containers (sandboxed apps&apos; data), as the Finder names it</extracomment>
        <translation>Containers</translation>
    </message>
    <message>
        <source>Group Containers</source>
        <extracomment>The macOS folder ~/Library/Group Containers (data apps of one maker share)</extracomment>
        <translation>Group Containers</translation>
    </message>
    <message>
        <source>WebKit Storage</source>
        <extracomment>The macOS folder ~/Library/WebKit (web data an app keeps)</extracomment>
        <translation>Stockage WebKit</translation>
    </message>
    <message>
        <source>Receipts</source>
        <extracomment>The macOS folder ~/Library/Receipts (records of installed packages)</extracomment>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>HTTP Storages</source>
        <extracomment>The macOS folder ~/Library/HTTPStorages (an app&apos;s cookies and web storage)</extracomment>
        <translation>Stockage HTTP</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Found files outside the named library folders</extracomment>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>engine::LinuxLeftoverScan</name>
    <message>
        <source>Brushwick runs inside a container that shares its home with the host (%1), and every leftover rule is on by your choice: files of apps installed only on the host may be listed.</source>
        <extracomment>%1 says how Brushwick knows (a marker file such as /run/.toolboxenv, or the mount the home lies on).</extracomment>
        <translation>Brushwick fonctionne dans un conteneur qui partage son dossier personnel avec l’hôte (%1), et toutes les règles de restes sont activées par votre choix&#xa0;: des fichiers d’applications installées seulement sur l’hôte peuvent être listés.</translation>
    </message>
    <message>
        <source>Brushwick runs inside a container that shares its home with the host (%1): the host&apos;s applications are hidden from it, so only launchers whose program is gone are reported. Turn every leftover rule on in the preferences (or with --leftover-rules all) if the host has no apps of its own.</source>
        <extracomment>%1 says how Brushwick knows (a marker file such as /run/.toolboxenv, or the mount the home lies on); --leftover-rules all is a command-line option: keep it.</extracomment>
        <translation>Brushwick fonctionne dans un conteneur qui partage son dossier personnel avec l’hôte (%1)&#xa0;: les applications de l’hôte lui sont cachées, seuls les lanceurs dont le programme a disparu sont donc signalés. Activez toutes les règles de restes dans les préférences (ou avec --leftover-rules all) si l’hôte n’a pas d’applications à lui.</translation>
    </message>
    <message>
        <source>A Flatpak installation cannot be read, so the data of Flatpak apps (~/.var/app) is not checked.</source>
        <translation>Une installation Flatpak ne peut pas être lue&#xa0;: les données des applications Flatpak (~/.var/app) ne sont donc pas vérifiées.</translation>
    </message>
    <message>
        <source>The snap folder cannot be read, so the data of snaps (~/snap) is not checked.</source>
        <translation>Le dossier des snaps ne peut pas être lu&#xa0;: les données des snaps (~/snap) ne sont donc pas vérifiées.</translation>
    </message>
</context>
<context>
    <name>engine::MatchReason</name>
    <message>
        <source>Its name without the extension is the app&apos;s identifier.</source>
        <translation>Son nom sans l’extension est l’identifiant de l’application.</translation>
    </message>
    <message>
        <source>Its name without the extension is the app&apos;s name.</source>
        <translation>Son nom sans l’extension est le nom de l’application.</translation>
    </message>
    <message>
        <source>It is the preferences file named after the app&apos;s identifier.</source>
        <translation>C’est le fichier de préférences nommé d’après l’identifiant de l’application.</translation>
    </message>
    <message>
        <source>It is the preferences file named after the app&apos;s name.</source>
        <translation>C’est le fichier de préférences nommé d’après le nom de l’application.</translation>
    </message>
    <message>
        <source>It is the saved window state of the app&apos;s identifier.</source>
        <translation>C’est l’état des fenêtres enregistré pour l’identifiant de l’application.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s identifier and a dot.</source>
        <translation>Son nom commence par l’identifiant de l’application suivi d’un point.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s name and a dot.</source>
        <translation>Son nom commence par le nom de l’application suivi d’un point.</translation>
    </message>
    <message>
        <source>It is a group container of the app&apos;s identifier.</source>
        <translation>C’est un conteneur de groupe de l’identifiant de l’application.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s identifier.</source>
        <translation>Son nom commence par l’identifiant de l’application.</translation>
    </message>
    <message>
        <source>It is the app itself.</source>
        <translation>C’est l’application elle-même.</translation>
    </message>
    <message>
        <source>Its name contains the app&apos;s identifier (deep scan).</source>
        <translation>Son nom contient l’identifiant de l’application (analyse approfondie).</translation>
    </message>
    <message>
        <source>Its name contains the app&apos;s name (deep scan).</source>
        <translation>Son nom contient le nom de l’application (analyse approfondie).</translation>
    </message>
    <message>
        <source>Its name looks like an app identifier that no installed app owns.</source>
        <translation>Son nom ressemble à un identifiant d’application qu’aucune application installée ne possède.</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name, identifier or program.</source>
        <translation>Son nom est le nom, l’identifiant ou le programme de l’application.</translation>
    </message>
    <message>
        <source>A word of its name is the app&apos;s name (deep scan).</source>
        <translation>Un mot de son nom est le nom de l’application (analyse approfondie).</translation>
    </message>
    <message>
        <source>It is the app&apos;s own launcher.</source>
        <extracomment>A found row&apos;s tool tip. A launcher is a desktop entry (a .desktop file) that puts the app in the menu.</extracomment>
        <translation>C’est le lanceur de l’application.</translation>
    </message>
    <message>
        <source>It is the data of a Flatpak app that is no longer installed.</source>
        <translation>Ce sont les données d’une application Flatpak qui n’est plus installée.</translation>
    </message>
    <message>
        <source>It is the data of a snap that is no longer installed.</source>
        <translation>Ce sont les données d’un snap qui n’est plus installé.</translation>
    </message>
    <message>
        <source>It is named after an app that Brushwick listed before and that is gone.</source>
        <translation>Son nom est celui d’une application que Brushwick listait auparavant et qui a disparu.</translation>
    </message>
    <message>
        <source>It is a launcher whose program is gone.</source>
        <extracomment>A found row&apos;s tool tip. A launcher is a desktop entry (a .desktop file); its program is the one it starts.</extracomment>
        <translation>C’est un lanceur dont le programme a disparu.</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name.</source>
        <translation>Son nom est le nom de l’application.</translation>
    </message>
    <message>
        <source>It is a group container of the app&apos;s identifier behind a team identifier.</source>
        <translation>C’est un conteneur de groupe de l’identifiant de l’application, précédé d’un identifiant d’équipe.</translation>
    </message>
    <message>
        <source>It is named after the app&apos;s identifier in a folder the system keeps per app.</source>
        <translation>Son nom est l’identifiant de l’application, dans un dossier que le système tient pour chaque application.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s vendor prefix, which no other installed app uses; it may belong to a helper or updater (not ticked at first).</source>
        <extracomment>A found row&apos;s tool tip. &quot;Ticked&quot; means the row&apos;s check box is on; a vendor prefix is the first part of a reverse-domain identifier (&quot;com.example&quot;).</extracomment>
        <translation>Son nom commence par le préfixe d’éditeur de l’application, qu’aucune autre application installée n’utilise&#xa0;; il peut appartenir à un assistant ou à un outil de mise à jour (non coché au départ).</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name with a version or edition added (not ticked at first).</source>
        <extracomment>A found row&apos;s tool tip. &quot;Ticked&quot; means the row&apos;s check box is on.</extracomment>
        <translation>Son nom est celui de l’application avec une version ou une édition en plus (non coché au départ).</translation>
    </message>
    <message>
        <source>It is named after a package that was removed from this system.</source>
        <translation>Son nom est celui d’un paquet supprimé de ce système.</translation>
    </message>
    <message>
        <source>Brushwick&apos;s table of known locations says the app keeps files here.</source>
        <translation>La table des emplacements connus de Brushwick indique que l’application garde des fichiers ici.</translation>
    </message>
</context>
<context>
    <name>engine::PackageDatabase</name>
    <message>
        <source>%1 holds the running kernel (%2)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 the kernel&apos;s release (6.6.1-arch1-1)</extracomment>
        <translation>%1 contient le noyau en cours d’exécution (%2)</translation>
    </message>
    <message>
        <source>%1 holds systemd, the service manager that runs the system</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package</extracomment>
        <translation>%1 contient systemd, le gestionnaire de services qui fait tourner le système</translation>
    </message>
</context>
<context>
    <name>engine::PackageProtection</name>
    <message>
        <source>%1 is marked essential to the system</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package</extracomment>
        <translation>%1 est marqué comme essentiel au système</translation>
    </message>
    <message>
        <source>%1 has priority %2, so the system relies on it</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 its priority in dpkg&apos;s own word (required or important), which stays untranslated</extracomment>
        <translation>%1 a la priorité %2&#xa0;: le système en dépend</translation>
    </message>
</context>
<context>
    <name>engine::PacmanPackages</name>
    <message>
        <source>%1 is held by pacman (HoldPkg in /etc/pacman.conf)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package; HoldPkg is pacman&apos;s setting</extracomment>
        <translation>%1 est retenu par pacman (HoldPkg dans /etc/pacman.conf)</translation>
    </message>
</context>
<context>
    <name>engine::RemovalFindings</name>
    <message>
        <source>%1 left %2 behind</source>
        <extracomment>A notification&apos;s title: %1 is an app&apos;s name, %2 a size (&quot;3.1 MB&quot;)</extracomment>
        <translation>%1 a laissé %2 de fichiers</translation>
    </message>
</context>
<context>
    <name>engine::RemovalNote</name>
    <message>
        <source>“%1” belongs to the package %2: UNINSTALL (or brushwick-cli uninstall) removes the package together with the files ticked here, through the package manager (for example: sudo apt remove %2 removes the package alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its package. UNINSTALL is the button&apos;s name and brushwick-cli uninstall a command: keep both; &quot;sudo apt remove %2&quot; is a command the user types.</extracomment>
        <translation>«&#xa0;%1&#xa0;» appartient au paquet %2&#xa0;: DÉSINSTALLER (ou brushwick-cli uninstall) supprime le paquet avec les fichiers cochés ici, via le gestionnaire de paquets (par exemple&#xa0;: sudo apt remove %2 supprime le paquet seul).</translation>
    </message>
    <message>
        <source>“%1” is a Flatpak app: UNINSTALL (or brushwick-cli uninstall) removes it through Flatpak together with the data ticked here (or: flatpak uninstall --%2 %3 removes the app alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its installation (user or system), %3 its Flatpak id. UNINSTALL is the button&apos;s name; brushwick-cli uninstall and flatpak uninstall --%2 %3 are commands: keep them.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est une application Flatpak&#xa0;: DÉSINSTALLER (ou brushwick-cli uninstall) la supprime via Flatpak avec les données cochées ici (ou&#xa0;: flatpak uninstall --%2 %3 supprime l’application seule).</translation>
    </message>
    <message>
        <source>“%1” is a Flatpak app: remove the app with your software manager (or: flatpak uninstall %2). Only its data in your home is listed here.</source>
        <extracomment>%1 is the app&apos;s name, %2 its Flatpak id; &quot;flatpak uninstall %2&quot; is a command the user types.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est une application Flatpak&#xa0;: supprimez-la avec votre logithèque (ou&#xa0;: flatpak uninstall %2). Seules ses données dans votre dossier personnel sont listées ici.</translation>
    </message>
    <message>
        <source>“%1” is a snap: UNINSTALL (or brushwick-cli uninstall) removes it through snapd together with the data ticked here (or: snap remove %2 removes the snap alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its snap. UNINSTALL is the button&apos;s name; brushwick-cli uninstall and snap remove %2 are commands: keep them.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est un snap&#xa0;: DÉSINSTALLER (ou brushwick-cli uninstall) le supprime via snapd avec les données cochées ici (ou&#xa0;: snap remove %2 supprime le snap seul).</translation>
    </message>
    <message>
        <source>“%1” is installed outside your home, and no package says it owns it: remove it the way it was installed. Only its files in your home are listed here.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>L’application «&#xa0;%1&#xa0;» est installée hors de votre dossier personnel et aucun paquet ne dit la posséder&#xa0;: supprimez-la de la manière dont elle a été installée. Seuls ses fichiers dans votre dossier personnel sont listés ici.</translation>
    </message>
</context>
<context>
    <name>engine::RemovedPackages</name>
    <message>
        <source>%1 (removed; dpkg keeps its configuration)</source>
        <extracomment>One removed package in a list: %1 is its name</extracomment>
        <translation>%1 (supprimé&#xa0;; dpkg garde sa configuration)</translation>
    </message>
    <message>
        <source>%1 (purged on %2)</source>
        <extracomment>One removed package in a list: %1 is its name, %2 the date of its purge (2026-12-10)</extracomment>
        <translation>%1 (purgé le %2)</translation>
    </message>
    <message>
        <source>%1 (removed on %2)</source>
        <extracomment>One removed package in a list: %1 is its name, %2 the date of its removal (2026-12-10)</extracomment>
        <translation>%1 (supprimé le %2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the removed packages of a list: %1 the ones before, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Files named after packages removed from this system: %1.</source>
        <extracomment>%1 is the list of packages, each with its removal (&quot;featherpad (removed on 2026-12-10)&quot;)</extracomment>
        <translation>Fichiers nommés d’après des paquets supprimés de ce système&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>engine::RpmPackages</name>
    <message>
        <source>%1 is protected by dnf (listed in /etc/dnf/protected.d/%2)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 the file of dnf&apos;s list that names it</extracomment>
        <translation>%1 est protégé par dnf (listé dans /etc/dnf/protected.d/%2)</translation>
    </message>
</context>
<context>
    <name>platform::ByteCountFormatter</name>
    <message>
        <source>%1 KB</source>
        <extracomment>A size: %1 is a number, KB a thousand bytes</extracomment>
        <translation>%1&#xa0;ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size: %1 is a number, MB a million bytes</extracomment>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size: %1 is a number, GB a billion (10^9) bytes</extracomment>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <extracomment>A size: %1 is a number, TB 10^12 bytes</extracomment>
        <translation>%1&#xa0;To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <extracomment>A size: %1 is a number, PB 10^15 bytes</extracomment>
        <translation>%1&#xa0;Po</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <extracomment>A size: %1 is a number, EB 10^18 bytes</extracomment>
        <translation>%1&#xa0;Eo</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <extracomment>The size of an empty file or folder</extracomment>
        <translation>Zéro ko</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <extracomment>A size below a thousand bytes: %Ln is the number</extracomment>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>platform::FlatpakClient</name>
    <message>
        <source>%1 is not the system installation flatpak uses (%2)</source>
        <extracomment>Why flatpak cannot remove the app: %1 is the installation Brushwick found it in, %2 the one flatpak&apos;s system helper acts on (both folders)</extracomment>
        <translation>%1 n’est pas l’installation du système qu’utilise flatpak (%2)</translation>
    </message>
</context>
<context>
    <name>platform::SnapdClient</name>
    <message>
        <source>its answer is larger than 8 MiB</source>
        <extracomment>Why snapd&apos;s answer could not be read</extracomment>
        <translation>sa réponse dépasse 8&#xa0;Mio</translation>
    </message>
    <message>
        <source>libcurl could not start</source>
        <extracomment>Why snapd could not be asked: libcurl is the library that talks to it</extracomment>
        <translation>libcurl n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <extracomment>Why snapd&apos;s answer could not be read: JSON is the format it answers in</extracomment>
        <translation>ce n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>a change without its status</source>
        <extracomment>Why snapd&apos;s answer could not be read: it told of a change (its task of removing the snap) without saying how that task stands</extracomment>
        <translation>un changement sans son état</translation>
    </message>
</context>
<context>
    <name>platform::TrashPairCheck</name>
    <message>
        <source>its record holds a path that is not absolute and normalised</source>
        <extracomment>Why an item is not put back from the Trash</extracomment>
        <translation>son enregistrement contient un chemin qui n’est pas absolu et normalisé</translation>
    </message>
    <message>
        <source>it does not lie in one of this user&apos;s Trash folders</source>
        <extracomment>Why an item is not put back from the Trash</extracomment>
        <translation>il ne se trouve pas dans l’une des corbeilles de cet utilisateur</translation>
    </message>
    <message>
        <source>its Trash record is gone</source>
        <extracomment>Why an item is not put back from the Trash: the record of where it came from</extracomment>
        <translation>son enregistrement dans la corbeille a disparu</translation>
    </message>
</context>
<context>
    <name>shell::MainMenu</name>
    <message>
        <source>Open Menu</source>
        <translation>Ouvrir le menu</translation>
    </message>
    <message>
        <source>Brushwick</source>
        <translation>Brushwick</translation>
    </message>
    <message>
        <source>About Brushwick</source>
        <translation>À propos de Brushwick</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Scan for Leftover Files</source>
        <translation>Rechercher les fichiers restants</translation>
    </message>
    <message>
        <source>Refresh App List</source>
        <translation>Actualiser la liste des applications</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Quit Brushwick</source>
        <translation>Quitter Brushwick</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo Move to Trash</source>
        <translation>Annuler la mise à la corbeille</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Brushwick Help</source>
        <translation>Aide de Brushwick</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Scan &amp;Leftovers</source>
        <translation>Rechercher les &amp;restes</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo Move to Trash</source>
        <translation>&amp;Annuler la mise à la corbeille</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>E&amp;xclusions…</source>
        <translation>E&amp;xclusions…</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Refresh App List</source>
        <translation>&amp;Actualiser la liste des applications</translation>
    </message>
    <message>
        <source>&amp;Deep Scan</source>
        <translation>Analyse appro&amp;fondie</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>Appa&amp;rence</translation>
    </message>
    <message>
        <source>Follow &amp;System</source>
        <translation>Suivre le &amp;système</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>S&amp;ombre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Rechercher des &amp;mises à jour…</translation>
    </message>
    <message>
        <source>&amp;About Brushwick</source>
        <translation>À &amp;propos de Brushwick</translation>
    </message>
</context>
<context>
    <name>shell::PreviewContent</name>
    <message>
        <source>0 bytes</source>
        <extracomment>The size of an empty file in a folder&apos;s listing.</extracomment>
        <translation>0 octet</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Ce dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This folder is empty.</source>
        <translation>Ce dossier est vide.</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Cet élément n’existe plus.</translation>
    </message>
    <message>
        <source>Symbolic link to %1</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>Lien symbolique vers %1</translation>
    </message>
    <message>
        <source>A special file: nothing to show.</source>
        <translation>Un fichier spécial&#xa0;: rien à afficher.</translation>
    </message>
    <message>
        <source>This file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason (already in the user&apos;s language).</extracomment>
        <translation>Ce fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>shell::UpdateAlert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Brushwick %1 is available</source>
        <extracomment>The update alert&apos;s headline; %1 is the new version number.</extracomment>
        <translation>Brushwick %1 est disponible</translation>
    </message>
    <message>
        <source>You&apos;re running %1 (build %2). New versions of Brushwick come with your system&apos;s software updates.</source>
        <extracomment>%1 is the running version, %2 its build number.</extracomment>
        <translation>Vous utilisez la version %1 (compilation %2). Les nouvelles versions de Brushwick arrivent avec les mises à jour logicielles de votre système.</translation>
    </message>
    <message>
        <source>You&apos;re running %1 (build %2). Version %3 is available from %4.</source>
        <extracomment>%1 is the running version, %2 its build number, %3 the new version, %4 the web site&apos;s domain.</extracomment>
        <translation>Vous utilisez la version %1 (compilation %2). La version %3 est disponible sur %4.</translation>
    </message>
    <message>
        <source>Requires macOS %1 or later.</source>
        <extracomment>%1 is the oldest macOS version the new one runs on.</extracomment>
        <translation>Nécessite macOS %1 ou ultérieur.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>New versions of Brushwick come with your system&apos;s software updates.</source>
        <translation>Les nouvelles versions de Brushwick arrivent avec les mises à jour logicielles de votre système.</translation>
    </message>
    <message>
        <source>You can always download the latest version from %1/brushwick/.</source>
        <extracomment>%1 is the web site&apos;s domain.</extracomment>
        <translation>Vous pouvez toujours télécharger la dernière version sur %1/brushwick/.</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message>
        <source>Brushwick is up to date</source>
        <translation>Brushwick est à jour</translation>
    </message>
    <message>
        <source>Version %1 (build %2) is the latest version.</source>
        <extracomment>%1 is the running version, %2 its build number.</extracomment>
        <translation>La version %1 (compilation %2) est la plus récente.</translation>
    </message>
</context>
<context>
    <name>shell::WindowTitle</name>
    <message>
        <source>%1 — SCANNING %2</source>
        <extracomment>The window&apos;s title while an application is scanned. %1 is the program&apos;s name (BRUSHWICK), %2 the application&apos;s name in capitals.</extracomment>
        <translation>%1 — ANALYSE DE %2</translation>
    </message>
    <message>
        <source>%1 — MOVING TO TRASH</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — MISE À LA CORBEILLE</translation>
    </message>
    <message>
        <source>%1 — TRASHED</source>
        <extracomment>The window&apos;s title after items went to the Trash; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — MIS À LA CORBEILLE</translation>
    </message>
    <message>
        <source>%1 — SCANNING FOR LEFTOVERS</source>
        <extracomment>The window&apos;s title while the home is searched for files of removed apps; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — RECHERCHE DES RESTES</translation>
    </message>
    <message>
        <source>%1 — LEFTOVER SCAN</source>
        <extracomment>The window&apos;s title over the results of a leftover scan; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — ANALYSE DES RESTES</translation>
    </message>
</context>
<context>
    <name>views::AboutView</name>
    <message>
        <source>About Brushwick</source>
        <translation>À propos de Brushwick</translation>
    </message>
    <message>
        <source>ABOUT BRUSHWICK</source>
        <translation>À PROPOS DE BRUSHWICK</translation>
    </message>
    <message>
        <source>VERSION %1 (%2)</source>
        <translation>VERSION %1 (%2)</translation>
    </message>
    <message>
        <source>Find the files an app leaves behind, review them by
category, and move them to the Trash.</source>
        <translation>Trouve les fichiers qu’une application laisse derrière elle, les présente
par catégorie et les met à la corbeille.</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>SITE WEB</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>ASSISTANCE</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>CONFIDENTIALITÉ</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>RECHERCHER DES MISES À JOUR</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>views::BundleOpenDialog</name>
    <message>
        <source>Choose an Application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Applications (*.desktop *.AppImage *.appimage)</source>
        <translation>Applications (*.desktop *.AppImage *.appimage)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>views::ContentView</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Paths and patterns to skip during scans</source>
        <translation>Chemins et motifs à ignorer pendant les analyses</translation>
    </message>
    <message>
        <source>Scan Leftovers</source>
        <translation>Rechercher les restes</translation>
    </message>
    <message>
        <source>Scan for leftover files from deleted apps</source>
        <translation>Rechercher les fichiers restants d’applications supprimées</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh installed apps list</source>
        <translation>Actualiser la liste des applications installées</translation>
    </message>
</context>
<context>
    <name>views::DetailAreaView</name>
    <message>
        <source>SCANNING FOR RELATED FILES...</source>
        <translation>RECHERCHE DES FICHIERS LIÉS...</translation>
    </message>
    <message>
        <source>SCANNING FOR LEFTOVERS...</source>
        <translation>RECHERCHE DES RESTES...</translation>
    </message>
</context>
<context>
    <name>views::DropZoneView</name>
    <message>
        <source>DROP AN APP HERE</source>
        <translation>DÉPOSEZ UNE APPLICATION ICI</translation>
    </message>
    <message>
        <source>OR CLICK TO BROWSE</source>
        <translation>OU CLIQUEZ POUR PARCOURIR</translation>
    </message>
</context>
<context>
    <name>views::ErrorPanelView</name>
    <message>
        <source>THIS APP LEAVES NO TRACE ON YOUR SYSTEM.</source>
        <translation>CETTE APPLICATION NE LAISSE AUCUNE TRACE SUR VOTRE SYSTÈME.</translation>
    </message>
    <message>
        <source>OPEN FULL DISK ACCESS SETTINGS</source>
        <translation>OUVRIR LES RÉGLAGES D’ACCÈS COMPLET AU DISQUE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MOVE TO TRASH CUT SHORT</source>
        <translation>MISE À LA CORBEILLE INTERROMPUE</translation>
    </message>
    <message>
        <source>NO FILES FOUND</source>
        <translation>AUCUN FICHIER TROUVÉ</translation>
    </message>
</context>
<context>
    <name>views::ExclusionEditor</name>
    <message>
        <source>Exclusion patterns</source>
        <translation>Motifs d’exclusion</translation>
    </message>
    <message>
        <source>New exclusion pattern</source>
        <translation>Nouveau motif d’exclusion</translation>
    </message>
    <message>
        <source>ADD PATTERN...</source>
        <translation>AJOUTER UN MOTIF...</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>views::ExclusionListView</name>
    <message>
        <source>Exclusion List</source>
        <translation>Liste d’exclusion</translation>
    </message>
    <message>
        <source>EXCLUSION LIST</source>
        <translation>LISTE D’EXCLUSION</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>views::ExclusionPatternRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>views::GeneralTab</name>
    <message>
        <source>APPEARANCE</source>
        <translation>APPARENCE</translation>
    </message>
    <message>
        <source>DETECT</source>
        <translation>DÉTECTER</translation>
    </message>
    <message>
        <source>LINUX</source>
        <translation>LINUX</translation>
    </message>
    <message>
        <source>MACOS</source>
        <translation>MACOS</translation>
    </message>
    <message>
        <source>TAKES EFFECT WHEN BRUSHWICK STARTS AGAIN</source>
        <translation>PREND EFFET AU PROCHAIN DÉMARRAGE DE BRUSHWICK</translation>
    </message>
    <message>
        <source>MACOS IS FOR A MAC HOME COPIED HERE (~/LIBRARY). DETECT PICKS IT ONLY THEN</source>
        <translation>MACOS EST POUR UN DOSSIER PERSONNEL DE MAC COPIÉ ICI (~/LIBRARY). DÉTECTER NE LE CHOISIT QU’ALORS</translation>
    </message>
    <message>
        <source>HOME LAYOUT</source>
        <translation>STRUCTURE DU DOSSIER PERSONNEL</translation>
    </message>
    <message>
        <source>ALL LEFTOVER RULES</source>
        <translation>TOUTES LES RÈGLES DE RESTES</translation>
    </message>
    <message>
        <source>ALSO IN A TOOLBOX OR DISTROBOX, WHOSE HOME IS THE HOST&apos;S. TAKES EFFECT WHEN BRUSHWICK STARTS AGAIN</source>
        <translation>AUSSI DANS UNE TOOLBOX OU UNE DISTROBOX, DONT LE DOSSIER PERSONNEL EST CELUI DE L’HÔTE. PREND EFFET AU PROCHAIN DÉMARRAGE DE BRUSHWICK</translation>
    </message>
    <message>
        <source>Tell me when a removed app leaves files behind</source>
        <translation>Me prévenir quand une application supprimée laisse des fichiers</translation>
    </message>
    <message>
        <source>REMOVED APPS</source>
        <translation>APPLICATIONS SUPPRIMÉES</translation>
    </message>
    <message>
        <source>LAUNCH AT LOGIN</source>
        <translation>LANCER À L’OUVERTURE DE SESSION</translation>
    </message>
    <message>
        <source>BRUSHWICK V%1</source>
        <extracomment>The preferences&apos; footer: the program&apos;s name and %1, its version number (&quot;BRUSHWICK V2.1&quot;).</extracomment>
        <translation>BRUSHWICK V%1</translation>
    </message>
</context>
<context>
    <name>views::IdlePanelView</name>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>SCAN FOR LEFTOVER FILES</source>
        <translation>RECHERCHER LES FICHIERS RESTANTS</translation>
    </message>
    <message>
        <source>FIND ORPHANED FILES FROM DELETED APPS</source>
        <translation>TROUVER LES FICHIERS ORPHELINS D’APPLICATIONS SUPPRIMÉES</translation>
    </message>
    <message>
        <source>NO LEFTOVER FILES FOUND</source>
        <translation>AUCUN FICHIER RESTANT TROUVÉ</translation>
    </message>
    <message numerus="yes">
        <source>%n ITEM(S) PUT BACK FROM THE TRASH</source>
        <translation>
            <numerusform>%n ÉLÉMENT RESTAURÉ DEPUIS LA CORBEILLE</numerusform>
            <numerusform>%n ÉLÉMENTS RESTAURÉS DEPUIS LA CORBEILLE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not come back: no longer in the Trash.</source>
        <translation>
            <numerusform>%n élément n’a pas pu revenir&#xa0;: il n’est plus dans la corbeille.</numerusform>
            <numerusform>%n éléments n’ont pas pu revenir&#xa0;: ils ne sont plus dans la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>The snap %1 stays removed. To install it again:</source>
        <extracomment>%1 is the snap&apos;s name; the command to install it again follows on the next line.</extracomment>
        <translation>L’annulation ne réinstalle pas le snap %1. Pour le réinstaller&#xa0;:</translation>
    </message>
    <message>
        <source>The Flatpak app %1 stays removed. To install it again:</source>
        <extracomment>%1 is the Flatpak app&apos;s id; the command to install it again follows on the next line.</extracomment>
        <translation>L’annulation ne réinstalle pas l’application Flatpak %1. Pour la réinstaller&#xa0;:</translation>
    </message>
    <message>
        <source>The package %1 stays removed. To install it again:</source>
        <extracomment>%1 is the package&apos;s name; the command to install it again follows on the next line.</extracomment>
        <translation>L’annulation ne réinstalle pas le paquet %1. Pour le réinstaller&#xa0;:</translation>
    </message>
</context>
<context>
    <name>views::InstalledAppListModel</name>
    <message>
        <source>NEVER</source>
        <translation>JAMAIS</translation>
    </message>
</context>
<context>
    <name>views::InstalledAppListView</name>
    <message>
        <source>Installed apps</source>
        <translation>Applications installées</translation>
    </message>
    <message>
        <source>NO APPS FOUND</source>
        <translation>AUCUNE APPLICATION TROUVÉE</translation>
    </message>
    <message>
        <source>Find App</source>
        <translation>Rechercher une application</translation>
    </message>
    <message>
        <source>APPS</source>
        <translation>APPLICATIONS</translation>
    </message>
    <message>
        <source>Refresh app list</source>
        <translation>Actualiser la liste des applications</translation>
    </message>
    <message>
        <source>SEARCH...</source>
        <translation>RECHERCHER...</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message numerus="yes">
        <source>%n APP(S)</source>
        <translation>
            <numerusform>%n APPLICATION</numerusform>
            <numerusform>%n APPLICATIONS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n APPS</source>
        <extracomment>The app list&apos;s footer (the macOS layout): the English says APPS even for 1.</extracomment>
        <translation>
            <numerusform>%n APPLICATION</numerusform>
            <numerusform>%n APPLICATIONS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OF %n APP(S)</source>
        <extracomment>The app list&apos;s footer while searching: %1 apps shown of %n installed (&quot;2 OF 5 APPS&quot;).</extracomment>
        <translation>
            <numerusform>%1 SUR %n APPLICATION</numerusform>
            <numerusform>%1 SUR %n APPLICATIONS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>views::LayoutWords</name>
    <message>
        <source>Show in &amp;File Manager</source>
        <translation>Afficher dans le &amp;gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>Copy App &amp;ID</source>
        <translation>Copier l’&amp;ID de l’application</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Copier le &amp;chemin</translation>
    </message>
    <message>
        <source>Copy File &amp;Name</source>
        <translation>Copier le &amp;nom du fichier</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Révéler dans le Finder</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Coup d’œil</translation>
    </message>
    <message>
        <source>Copy Bundle ID</source>
        <translation>Copier l’identifiant du paquet</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <translation>Copier le nom du fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n FOLDER(S)</source>
        <translation>
            <numerusform>%n DOSSIER</numerusform>
            <numerusform>%n DOSSIERS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ITEM(S)</source>
        <translation>
            <numerusform>%n ÉLÉMENT</numerusform>
            <numerusform>%n ÉLÉMENTS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n FILE(S)</source>
        <translation>
            <numerusform>%n FICHIER</numerusform>
            <numerusform>%n FICHIERS</numerusform>
        </translation>
    </message>
    <message>
        <source>YOUR FILES, YOUR CALL</source>
        <extracomment>The welcome sheet&apos;s third row: the user decides what goes.</extracomment>
        <translation>VOS FICHIERS, VOTRE CHOIX</translation>
    </message>
    <message>
        <source>Brushwick reads ~/.config, ~/.local/share, ~/.cache, ~/.var/app and ~/snap, and moves only what you choose to the Trash.</source>
        <extracomment>The folder names are paths: they stay as written.</extracomment>
        <translation>Brushwick lit ~/.config, ~/.local/share, ~/.cache, ~/.var/app et ~/snap, et ne met à la corbeille que ce que vous choisissez.</translation>
    </message>
    <message>
        <source>FULL DISK ACCESS</source>
        <extracomment>The name of the macOS privacy setting.</extracomment>
        <translation>ACCÈS COMPLET AU DISQUE</translation>
    </message>
    <message>
        <source>Brushwick needs Full Disk Access to read app files in ~/Library.</source>
        <translation>Brushwick a besoin de l’accès complet au disque pour lire les fichiers des applications dans ~/Library.</translation>
    </message>
</context>
<context>
    <name>views::LeftoverScanView</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>LEFTOVER FILES</source>
        <translation>FICHIERS RESTANTS</translation>
    </message>
    <message>
        <source>ORPHANED FILES FROM DELETED APPS</source>
        <translation>FICHIERS ORPHELINS D’APPLICATIONS SUPPRIMÉES</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>IGNORER</translation>
    </message>
</context>
<context>
    <name>views::OnboardingView</name>
    <message>
        <source>Welcome to Brushwick</source>
        <translation>Bienvenue dans Brushwick</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>COMMENCER</translation>
    </message>
    <message>
        <source>SCAN APPS</source>
        <translation>ANALYSER LES APPLICATIONS</translation>
    </message>
    <message>
        <source>Select an installed app to find and remove its leftover files.</source>
        <translation>Sélectionnez une application installée pour trouver et supprimer ses fichiers restants.</translation>
    </message>
    <message>
        <source>FREE UP SPACE</source>
        <translation>LIBÉRER DE L’ESPACE</translation>
    </message>
    <message>
        <source>Review files by category and move unwanted ones to the Trash.</source>
        <translation>Examinez les fichiers par catégorie et mettez à la corbeille ceux dont vous ne voulez plus.</translation>
    </message>
</context>
<context>
    <name>views::PreferencesView</name>
    <message>
        <source>Brushwick Preferences</source>
        <translation>Préférences de Brushwick</translation>
    </message>
    <message>
        <source>Brushwick Settings</source>
        <translation>Réglages de Brushwick</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GÉNÉRAL</translation>
    </message>
    <message>
        <source>EXCLUSIONS</source>
        <translation>EXCLUSIONS</translation>
    </message>
</context>
<context>
    <name>views::RemovalFindingsView</name>
    <message>
        <source>REVIEW</source>
        <translation>EXAMINER</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>IGNORER</translation>
    </message>
</context>
<context>
    <name>views::ResultsListModel</name>
    <message>
        <source>expanded</source>
        <translation>développé</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>réduit</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, dans %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says of a results section: %1 its count of files (&quot;3 files&quot;), %2 their size, %3 &quot;expanded&quot; or &quot;collapsed&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader says of a found item: %1 its size and folder (&quot;3 KB, in ~/.config&quot;), %2 why it was found.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>views::ResultsView</name>
    <message>
        <source>OF %1 SELECTED</source>
        <translation>SUR %1 SÉLECTIONNÉS</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <translation>%1 SUR %2</translation>
    </message>
    <message>
        <source>MOVE %1 (%2) TO TRASH?</source>
        <translation>METTRE %1 (%2) À LA CORBEILLE&#xa0;?</translation>
    </message>
    <message>
        <source>Found files</source>
        <translation>Fichiers trouvés</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>SEARCH FILES...</source>
        <translation>RECHERCHER DES FICHIERS...</translation>
    </message>
    <message>
        <source>Search found files</source>
        <translation>Rechercher dans les fichiers trouvés</translation>
    </message>
    <message>
        <source>NO MATCHING FILES</source>
        <translation>AUCUN FICHIER CORRESPONDANT</translation>
    </message>
    <message>
        <source>TRY A DIFFERENT SEARCH TERM</source>
        <translation>ESSAYEZ UN AUTRE TERME DE RECHERCHE</translation>
    </message>
    <message>
        <source>SELECT ALL</source>
        <translation>TOUT SÉLECTIONNER</translation>
    </message>
    <message>
        <source>MOVE TO TRASH</source>
        <translation>METTRE À LA CORBEILLE</translation>
    </message>
    <message>
        <source>%1 TOTAL</source>
        <extracomment>The results&apos; footer; %1 is a count with its noun (&quot;3 FILES&quot;, &quot;1 FOLDER&quot;, &quot;2 ITEMS&quot;).</extracomment>
        <translation>%1 AU TOTAL</translation>
    </message>
    <message>
        <source>DESELECT ALL</source>
        <translation>TOUT DÉSÉLECTIONNER</translation>
    </message>
    <message>
        <source>THIS CAN BE UNDONE FROM THE TRASH.</source>
        <translation>CECI PEUT ÊTRE ANNULÉ DEPUIS LA CORBEILLE.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Could not export the results to &quot;%1&quot;: %2</source>
        <translation>Impossible d’exporter les résultats vers «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n FILES TOTAL</source>
        <extracomment>The results&apos; footer (the macOS layout): the English says FILES even for 1.</extracomment>
        <translation>
            <numerusform>%n FICHIER AU TOTAL</numerusform>
            <numerusform>%n FICHIERS AU TOTAL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CATEGORIES</source>
        <extracomment>The count of categories in the results&apos; headline (&quot;FOUND 3 FILES ACROSS 2 CATEGORIES&quot;).</extracomment>
        <translation>
            <numerusform>%n CATÉGORIE</numerusform>
            <numerusform>%n CATÉGORIES</numerusform>
        </translation>
    </message>
    <message>
        <source>FOUND %1 ACROSS %2</source>
        <extracomment>The results&apos; headline. %1 is a count with its noun (&quot;3 FILES&quot;, &quot;1 FOLDER&quot;, &quot;2 ITEMS&quot;), %2 the count of categories (&quot;1 CATEGORY&quot;, &quot;2 CATEGORIES&quot;).</extracomment>
        <translation>RÉSULTATS&#xa0;: %1 DANS %2</translation>
    </message>
    <message>
        <source>0 BYTES</source>
        <extracomment>An empty selection&apos;s size in the results&apos; footer, beside sizes such as &quot;7 BYTES&quot; or &quot;3 MB&quot;.</extracomment>
        <translation>0 OCTET</translation>
    </message>
</context>
<context>
    <name>views::RetroProgressBar</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage beside the progress bar; %1 is the number. Languages that set a space before the sign write it here (&quot;%1 %&quot;).</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>views::ScanProgressView</name>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>views::ScanResultsView</name>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>DEEP SCAN</source>
        <translation>ANALYSE APPROFONDIE</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>UNINSTALL %1?</source>
        <translation>DÉSINSTALLER %1&#xa0;?</translation>
    </message>
    <message>
        <source>Flatpak removes %1; the runtime it uses stays.</source>
        <translation>Flatpak supprime %1&#xa0;; l’environnement d’exécution qu’elle utilise reste.</translation>
    </message>
    <message>
        <source>Flatpak removes %1; the runtime it uses stays. The system may ask for an administrator&apos;s password.</source>
        <translation>Flatpak supprime %1&#xa0;; l’environnement d’exécution qu’elle utilise reste. Le système peut demander le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>No files of yours are ticked: they stay where they are.</source>
        <translation>Aucun de vos fichiers n’est coché&#xa0;: ils restent où ils sont.</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the app cannot be undone (%1 installs it again).</source>
        <translation>Annuler remet les fichiers en place&#xa0;; la suppression de l’application ne peut pas être annulée (%1 la réinstalle).</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the package cannot be undone.</source>
        <translation>Annuler remet les fichiers en place&#xa0;; la suppression du paquet ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>Cannot Uninstall</source>
        <translation>Désinstallation impossible</translation>
    </message>
    <message>
        <source>BRUSHWICK CANNOT UNINSTALL %1</source>
        <translation>BRUSHWICK NE PEUT PAS DÉSINSTALLER %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Asking the package manager what uninstalling %1 takes...</source>
        <translation>Le gestionnaire de paquets évalue ce qu’implique la désinstallation de %1...</translation>
    </message>
    <message>
        <source>The package manager removes %1.</source>
        <extracomment>%1 is what goes, in the package system&apos;s words (&quot;the package vim, vim-runtime&quot;).</extracomment>
        <translation>Le gestionnaire de paquets supprime %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n ticked items (%1) move to the Trash.</source>
        <extracomment>The uninstall confirmation: %n ticked items of the results, %1 their size (&quot;3 MB&quot;).</extracomment>
        <translation>
            <numerusform>%n élément coché (%1) va à la corbeille.</numerusform>
            <numerusform>%n éléments cochés (%1) vont à la corbeille.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>views::StatisticsCardView</name>
    <message>
        <source>SCANS</source>
        <translation>ANALYSES</translation>
    </message>
    <message>
        <source>TRASHED</source>
        <translation>À LA CORBEILLE</translation>
    </message>
    <message>
        <source>RECOVERED</source>
        <translation>RÉCUPÉRÉ</translation>
    </message>
</context>
<context>
    <name>views::TrashedPanelView</name>
    <message>
        <source>UNDO OR RESTORE FROM TRASH</source>
        <translation>ANNULER OU RESTAURER DEPUIS LA CORBEILLE</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>%1 MOVED TO TRASH</source>
        <translation>%1 MIS À LA CORBEILLE</translation>
    </message>
</context>
<context>
    <name>views::TrashingPanelView</name>
    <message>
        <source>MOVING FILES TO TRASH...</source>
        <translation>MISE DES FICHIERS À LA CORBEILLE...</translation>
    </message>
</context>
</TS>
